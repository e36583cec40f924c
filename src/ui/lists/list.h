#pragma once

#include "ui/lists/scroll_list.h"

namespace pw {

/// The component on a CUIList's template and on every element made from it.
class CUIListElement : public ListItem {};

/// A column, row or grid of elements on a scroll view's content.
class CUIList : public ScrollListOf<CUIList, CUIListElement> {
public:
    using ScrollList::SetCount;

    /// Does nothing where the sizes are not as many as the count. Grids ignore them.
    void SetCount(int count, Sizes sizes) override;

    Vec2 GetContentSize() const { return m_contentSize; }
    Vec2 GetScrollAreaSize() const { return m_scrollAreaSize; }

    /// Follows the content only where the template asks for that.
    Vec2 GetContentPosition() const { return m_lastContentPosition; }

    /// Reads the area's size from the scroll view again.
    void RefreshContentSize();

    void UnInitialize() override;
    void CustomUpdate() override;
    void Describe(Fields& fields) override;

private:
    void FindParts() override;
    Vec2 SizeOf(int index) const override;
    std::string_view NameOfItems() const override { return m_elementName; }
    bool ReusesLatest() const override { return false; }
    Vec2 Padded(Vec2 size) const override { return glm::max(size, m_scrollAreaSize); }

    Ref<Node> m_ZeroTipsObj;  // shown while the list is empty
    bool m_scrollDispathEvent = false;
    bool m_isDisableScrollRect = false;
};

}  // namespace pw
