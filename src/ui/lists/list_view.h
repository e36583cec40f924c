#pragma once

#include "ui/lists/scroll_list.h"

namespace pw {

/// The component on a CUIListView's template and on every cell made from it.
class CUIListCell : public ListItem {
private:
    Ref<CUIComponent> ListOfItsParts(Ref<CUIComponent>) const final { return nullptr; }
};

/// A column or row of cells whose visible area, content and scrolled node the template names apart.
class CUIListView : public ScrollListOf<CUIListView, CUIListCell> {
public:
    using ScrollList::SetCount;

    /// Sizes, where given, decide the count.
    void SetCount(int count, Sizes sizes) override;

    void UnInitialize() override;
    void Describe(Fields& fields) override;

private:
    void FindParts() override;
    Vec2 SizeOf(int index) const override {
        return m_elementsSize ? (*m_elementsSize)[index] : m_elementDefaultSize;
    }
    std::string_view NameOfItems() const override { return "cell"; }
    bool ReusesLatest() const override { return true; }

    Ref<Node> m_viewMask;
    Ref<Node> m_pivot;  // the content, or a node that carries it
};

}  // namespace pw
