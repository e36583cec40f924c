/*
 * Holds the chosen index and builds the list anew at each unfolding. The items stand in the same
 * order as the options, so an item's place in items_ is its value, and a filled items_ is what
 * counts as unfolded. Fold therefore has to run before the options change.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/hit_tester.h"
#include "engine/ui/label.h"

namespace pw {
namespace {

/// Over the rest of its canvas, and out of any mask.
void LiftAbove(Node& list, Ref<Canvas> below) {
    if (!below) return;
    const Ref<Canvas> canvas = list.GetOrAdd<Canvas>();
    canvas->SetOwnOrder(true);
    // One above the nearest canvas if that has its own order, otherwise one above the root: under
    // a root of order 3 the list gets 4.
    canvas->SetSortingOrder((below->OwnOrder() ? *below : below->Root()).SortingOrder() + 1);
    list.GetOrAdd<HitTester>();
}

}  // namespace

PW_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> options) {
    Fold();
    options_ = std::move(options);
    // Brings the old value into the new range and refreshes the caption: 5 becomes 2 with three
    // options, and that is signalled.
    SetValue(value_);
}

void Dropdown::SetValue(int value) {
    // With no options the upper bound is -1, and the outer max still gives 0.
    value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    if (const Ref<Label> caption = Child<Label>("Text"))
        caption->SetText(options_.empty() ? "" : options_[value]);
    // The value is stored before the signal, so a listener that reads Value gets the new one.
    if (std::exchange(value_, value) != value) changed(value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!Interactable()) return;
    if (!IsUnfolded()) return Unfold();
    const auto picked = std::ranges::find_if(items_, [&](const Ref<Node>& item) {
        return item && event.hit.node && event.hit.node->IsWithin(*item);
    });
    // A click that hits no item keeps the value and just folds the list. The index has to be taken
    // before Fold empties items_.
    const int value = picked == items_.end() ? value_ : static_cast<int>(picked - items_.begin());
    Fold();
    SetValue(value);
}

void Dropdown::Unfold() {
    const Ref<Node> model = Child("List/Item");
    if (!model || options_.empty()) return;
    list_ = model->Parent();
    // The model stays hidden; AddItem switches on each copy.
    model->SetActive(false);
    for (int i = 0; i < std::ssize(options_); ++i) AddItem(*model, i);
    LiftAbove(*list_, GetNode().GetInParents<Canvas>());
    list_->SetActive(true);
}

void Dropdown::AddItem(const Node& model, int index) {
    const Ref<Node> item = items_.emplace_back(model.Clone(list_));
    item->SetName(options_[index]);
    item->SetActive(true);
    if (const Ref<Label> label = item->GetInTree<Label>()) label->SetText(options_[index]);
    if (const Ref<Node> mark = item->Find("Mark")) mark->SetActive(index == value_);
}

void Dropdown::Fold() {
    // items_ is emptied before the nodes are destroyed, so a nested call finds nothing left to
    // destroy.
    for (const Ref<Node>& item : std::exchange(items_, {}))
        if (item) item->Destroy();
    if (list_) list_->SetActive(false);
}

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", options_);
    fields("value", value_);
}

}  // namespace pw
