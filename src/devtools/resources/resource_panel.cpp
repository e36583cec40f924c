/*
 * Searches the loaded objects by a filter and shows the hits as table rows or as pooled buttons.
 * Both listings go through StartOver, which clears the old results, runs the finder and puts the
 * count and total size into the filter's placeholder. Object rows are kept in data, from which the
 * table asks for them by index; shaders become buttons at once. UIDumpRes offers both listings,
 * while UIDumpAB has only the shaders.
 */
#include "devtools/resources/resource_panel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assets/loading/asset_system.h"
#include "core/device/game_utility.h"
#include "devtools/resources/resource_search.h"
#include "engine/base/faults.h"
#include "engine/scene/components/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "ui/forms/form_manager.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/tables/table_view.h"

namespace pw {
namespace {

constexpr int kFirstKind = static_cast<int>(enResType::eObject);

// The names must follow the enum's order without gaps, because ChosenKind adds the chosen option's
// index to kFirstKind: option 2 stands for the kind two after eObject. eMax only marks the end and
// is not listed.
std::vector<std::string> KindNames() {
    std::vector<std::string> names;
    for (int kind = kFirstKind; kind < static_cast<int>(enResType::eMax); ++kind)
        names.push_back(EnumName(static_cast<enResType>(kind)));
    return names;
}

std::string SizeText(int64_t bytes) { return GameUtility::FormatBytes(static_cast<float>(bytes)); }

std::string Summary(const std::vector<LoadedObject>& objects) {
    int64_t total = 0;
    for (const LoadedObject& object : objects) total += object.bytes;
    return fmt::format("总数:{}${}", objects.size(), SizeText(total));
}

void SetChildText(const Node& row, std::string text) {
    if (const Ref<Label> label = row.Child<Label>("Text")) label->SetText(std::move(text));
}

}  // namespace

PW_COMPONENT(UIDumpRes);
PW_COMPONENT(UIDumpAB);

void ResourcePanel::OnCreate() {
    CUIComponent::OnCreate();
    // Bound before the check of the template, so that a panel lacking other parts can still be
    // closed.
    if (btnClose) btnClose->clicked.Add({this, &ResourcePanel::CloseOwnForm});
    if (!searchType || !btnClose || !btnSearch || !inFilterRegex || !imgSeer || !uiSearchResultTableView ||
        !prefabButton)
        return Faults::Report("template", GetNode().Path() + " lacks a part of a resource panel");

    prefabButton->SetActive(false);
    btnSearch->clicked.Add({this, &ResourcePanel::Search});
    if (btnShaders) btnShaders->clicked.Add({this, &ResourcePanel::DumpShader});
    imgSeer->GetNode().GetOrAdd<Button>()->clicked.Add({this, &ResourcePanel::HidTexture2DSeer});
    searchType->SetOptions(KindNames());
    uiSearchResultTableView->onInitItem.Add({this, &ResourcePanel::OnInitItem});
}

void ResourcePanel::OnDestroy() {
    ABSystem::FreeUnreferenced();
    CUIComponent::OnDestroy();
}

void ResourcePanel::CloseOwnForm() {
    if (myForm) myForm->Close();
}

enResType ResourcePanel::ChosenKind() const {
    return static_cast<enResType>(kFirstKind + searchType->Value());
}

/// Clears the panel, and gives what `find` finds for the filter, with its summary on show.
template <class Find>
std::vector<LoadedObject> ResourcePanel::StartOver(Find find) {
    // Clearing comes first because an error message is itself a button in the list, and a later
    // Clear would take it away again.
    Clear();
    std::vector<LoadedObject> found;
    try {
        found = find(inFilterRegex->Text());
    } catch (const std::invalid_argument& error) {
        // A bad filter leaves found empty, so the caller lists nothing and the summary counts 0.
        // The message is escaped so that characters of the expression are not read as text tags.
        CreateButton("<color=red>Not a valid filter:</color> " + EscapeRichText(error.what()));
    }
    if (const Ref<Label> placeholder = inFilterRegex->Placeholder()) placeholder->SetText(Summary(found));
    return found;
}

void ResourcePanel::ListObjects(enResType kind) {
    for (const LoadedObject& object :
         StartOver([kind](std::string_view filter) { return FindLoaded(kind, filter); }))
        data.push_back({object.name, SizeText(object.bytes) + "," + EnumName(object.hideFlags)});
    // Set only after data is filled, since OnInitItem reads the row at each index the table asks
    // for.
    uiSearchResultTableView->SetItemCount(static_cast<int>(data.size()));
}

void ResourcePanel::ListShaders() {
    for (const LoadedObject& shader : StartOver(FindShaders))
        CreateButton(fmt::format("[<color=green>{}</color>]{}\nisSupported:{} renderQueue:{}",
                                 EscapeRichText(shader.name), SizeText(shader.bytes),
                                 shader.supported ? "True" : "False", shader.renderQueue));
}

void ResourcePanel::OnInitItem(std::optional<CTableCell>& cell, int index, int) {
    // The table may hand back a cell it already has, so a clone is made only for an empty one. The
    // text below is written in either case, because a reused cell may still show another row.
    if (!cell) {
        cell = CTableCell{index, prefabButton->Clone(uiSearchResultTableView->GetNode())};
        cell->trans->SetActive(true);
    }
    SetChildText(*cell->trans, EscapeRichText(RowText(index, data.at(index))));
    EventTriggerListener::Get(cell->trans)->onClick = [](Ref<Node>) {};
}

Ref<Node> ResourcePanel::CreateButton(std::string text, Action action) {
    // The pool grows only when it runs dry. If a first search makes 5 buttons and the next needs
    // 3, Clear returns all 5 to the pool, 3 are used again and 2 stay hidden.
    if (mObjPool.empty()) mObjPool.push_back(Instantiate(prefabButton));
    const Ref<Node> button = mObjList.emplace_back(mObjPool.front());
    mObjPool.pop_front();
    button->MoveToFront();
    button->SetActive(true);
    SetChildText(*button, std::move(text));
    Signal<>& clicked = button->GetOrAdd<Button>()->clicked;
    // A pooled button still carries the action of its last use, which would otherwise run along
    // with the new one.
    clicked.Clear();
    if (action) clicked.Add(std::move(action));
    return button;
}

void ResourcePanel::Clear() {
    // The exchange leaves mObjList empty at once, while the loop walks the old list and moves its
    // buttons into the pool.
    for (const Ref<Node>& button : std::exchange(mObjList, {})) {
        button->SetActive(false);
        mObjPool.push_back(button);
    }
    data.clear();
    uiSearchResultTableView->SetItemCount(0);
}

void ResourcePanel::ShowTexture2DSeer(Sprite sprite) {
    imgSeer->GetNode().SetActive(true);
    imgSeer->SetSprite(std::move(sprite));
    // Must follow SetSprite, as the native size is that of the sprite now set.
    imgSeer->SetNativeSize();
}

void ResourcePanel::HidTexture2DSeer() {
    imgSeer->GetNode().SetActive(false);
    // Drops the sprite too, so that a hidden viewer does not keep holding a picture.
    imgSeer->SetSprite({});
}

void ResourcePanel::Describe(Fields& fields) {
    fields("searchType", searchType);
    fields("btnClose", btnClose);
    fields("btnSearch", btnSearch);
    fields("btnShaders", btnShaders);
    fields("inFilterRegex", inFilterRegex);
    fields("imgSeer", imgSeer);
    fields("uiSearchResultTableView", uiSearchResultTableView);
    fields("prefabButton", prefabButton);
}

void UIDumpRes::OnCreate() {
    // The orientation must be read before it is changed, since OnDestroy puts this value back.
    m_currentOrientation = Screen::Orientation();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ResourcePanel::OnCreate();
}

void UIDumpRes::OnDestroy() {
    Screen::SetOrientation(m_currentOrientation);
    ResourcePanel::OnDestroy();
}

std::string UIDumpRes::RowText(int index, const CData& row) const {
    return fmt::format("{}.{} {}", index, row.strTitle, row.strResPath);
}

void UIDumpAB::DumpShader() {
    onSearchFunc = [this] { ListShaders(); };
}

void UIDumpAB::OnSearchResCommon(enResType) { throw std::logic_error("this panel lists only shaders"); }

// Does nothing until DumpShader has been called, since onSearchFunc starts out empty. After that
// each press lists the shaders afresh with the filter's current text.
void UIDumpAB::Search() {
    if (onSearchFunc) onSearchFunc();
}

}  // namespace pw
