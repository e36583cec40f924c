#pragma once

#include <string>
#include <vector>

#include "engine/base/lifetime/callback.h"
#include "engine/ui/controls/control.h"

namespace pw {

/// One choice out of several. The label of its child "Text" shows it; a click unfolds its child "List",
/// which holds a copy of "List/Item" for each option. An item's child "Mark" shows the choice.
class Dropdown final : public Control, public PointerClickHandler {
public:
    Signal<int> changed;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index, kept within the options; 0 where there are none.
    int Value() const { return value_; }
    void SetValue(int value);

    bool IsUnfolded() const { return !items_.empty(); }

    void OnPointerClick(const PointerEvent& event) override;
    bool WantsClicks() const override { return Interactable(); }
    void OnDeselect() override { Fold(); }
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { SetValue(value_); }
    void OnDisable() override { Fold(); }

private:
    void Unfold();
    void Fold();
    void AddItem(const Node& model, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
    std::vector<Ref<Node>> items_;
};

}  // namespace pw
