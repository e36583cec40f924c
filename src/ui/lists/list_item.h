#pragma once

#include <string_view>

#include "engine/ui/events/pointer_event.h"
#include "ui/forms/form_component.h"
#include "ui/lists/list_layout.h"

namespace pw {

class CanvasGroup;
class ScrollList;

PW_ENUM(enPivotType, Centre, LeftTop);

/// What the elements of both kinds of list share: being placed, shown, hidden and selected.
class ListItem : public CUIComponent {
public:
    /// When it becomes the selected one.
    Signal<> onSelected;

    void Initialize(Ref<CUIForm> formScript) override;
    void UnInitialize() override;

    /// Shows the element of that index, under the name `name_index`.
    void Enable(ScrollList& list, int index, std::string_view name, const stRect& rect, bool selected);
    void Disable() { SetShown(false); }
    void SetRect(const stRect& rect);

    /// Tells every form component of the tree which element it is part of.
    void SetComponentBelongedList(Node& root);

    /// Selects it in its list.
    void OnSelected(const PointerEvent& event);

    /// For a derived element to show whether it is selected.
    virtual void ChangeDisplay(bool /*selected*/) {}
    virtual Vec2 GetDefaultSize() const { return GetNode().Rect().Size(); }

    void Describe(Fields& fields) override;

    Vec2 m_defaultSize{0};
    int m_index = 0;
    stRect m_rect;
    enPivotType m_pivotType = enPivotType::LeftTop;
    bool m_useSetActiveForDisplay = true;  // else it is hidden by a canvas group
    bool m_autoAddUIEventScript = false;

protected:
    /// What the components of its tree are told their list is.
    virtual Ref<CUIComponent> ListOfItsParts(Ref<CUIComponent> list) const { return list; }

private:
    void SetShown(bool shown);

    Ref<ScrollList> list_;
    Ref<CanvasGroup> m_canvasGroup;
};

/// Makes a click on its node select the list element that the node is part of.
class SelectOnClick final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace pw
