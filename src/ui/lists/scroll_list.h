#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/scrolling/scroll_view.h"
#include "ui/lists/list_item.h"

namespace pw {

/// Anchors the node to its parent's top left corner by its own, with that size.
void PinToTopLeft(Node& node, Vec2 size);

/// What CUIList and CUIListView share: a counted series of elements made from one template, of which
/// a virtualised list keeps only those in sight.
class ScrollList : public CUIComponent {
public:
    /// One for each element, or none for the template's size throughout.
    using Sizes = std::optional<std::vector<Vec2>>;

    /// With the content's size, after every layout.
    Signal<Vec2> onResizeContent;

    void Initialize(Ref<CUIForm> formScript) override;
    void UnInitialize() override;
    void CustomUpdate() override { UpdateElementsScroll(); }

    /// Lays the list out anew, and shows its elements again.
    void SetCount(int count) { SetCount(count, std::nullopt); }
    virtual void SetCount(int count, Sizes sizes) = 0;
    int GetElementAmount() const { return m_elementAmount; }

    /// Takes the node as the elements' template, if it carries this list's kind of element.
    void SetPrefab(Ref<Node> prefab);
    Vec2 GetEelementDefaultSize() const { return m_elementDefaultSize; }

    // The selection; -1 is none.
    virtual void SelectElement(int index, bool isDispatchSelectedChangeEvent = true);
    virtual bool IsSelectedIndex(int index) const { return index == m_selectedElementIndex; }
    int GetSelectedIndex() const { return m_selectedElementIndex; }
    int GetLastSelectedIndex() const { return m_lastSelectedElementIndex; }

    // What is in sight.
    bool IsElementInScrollArea(int index) const;
    int GetMaxIndexInScrollArea() const;
    bool IsNeedScroll() const { return glm::any(glm::greaterThan(m_contentSize, m_scrollAreaSize)); }

    // Scrolling.
    void ResetContentPosition();
    void MoveContent(Vec2 offset);

    /// By the least distance that shows the whole element.
    void MoveElementInScrollArea(int index, bool moveImmediately);

    /// That element is kept when it leaves the view.
    void SetCurrentDraggedElementIndex(int index) { m_currentDraggedElementIndex = index; }

    void Describe(Fields& fields) override;

protected:
    /// Settles the content, the node that scrolls and the size of the area.
    virtual void FindParts() = 0;
    virtual Ref<ListItem> ItemOn(const Node& node) const = 0;
    virtual Vec2 SizeOf(int index) const = 0;
    virtual std::string_view NameOfItems() const = 0;
    virtual void Announce(int index, Ref<ListItem> item) = 0;

    /// Whether the spare element hidden last is the next to be reused, and not the one hidden first.
    virtual bool ReusesLatest() const = 0;

    virtual void ProcessElements();
    virtual void ResizeContent(Vec2 size, bool resetPosition);

    /// The size for the content, given the elements' extent.
    virtual Vec2 Padded(Vec2 size) const { return size; }

    /// Makes every shown element a spare, lays out, and hides the spares that are left.
    void Rebuild();
    Ref<ListItem> ItemAt(int index) const;
    Vec2 Position() const { return scrolled_ ? scrolled_->Rect().AnchoredPosition() : Vec2(0); }
    bool IsFormClosed() const;
    void ReportMissing(std::string_view part) const;

    Ref<ScrollView> m_scrollRect;
    Ref<Node> m_content;
    Ref<Node> scrolled_;  // its position is the scroll position
    Ref<Node> m_elementTemplate;
    std::string m_elementName;
    enUIListType m_listType = enUIListType::Vertical;
    int m_elementAmount = 0;
    Sizes m_elementsSize;
    Vec2 m_elementDefaultSize{0};
    Vec2 m_scrollAreaSize{0};
    Vec2 m_contentSize{0};
    Vec2 m_lastContentPosition{0};
    std::vector<Ref<ListItem>> m_usedElementList;

private:
    void SetUpScrollView();
    void MoveTo(Vec2 position);
    Vec2 WidenedByWholeCells(Vec2 size) const;
    Vec2 CentringOffset(Vec2 size) const;

    /// The visibility pass. Tells whether it showed an element.
    bool UpdateElementsScroll();
    bool ShowMissing();
    void CreateElement(int index);
    Ref<ListItem> TakeSpare();
    Ref<ListItem> CopyTemplate();
    std::optional<stRect> RectOf(int index) const;
    bool IsRectInScrollArea(const stRect& rect) const;

    Ref<Scrollbar> m_scrollBar;
    Vec2 m_elementSpacing{0};
    float m_elementLayoutOffset = 0;
    bool m_useOptimized = false;  // virtualised
    bool m_autoCenteredElements = false;
    bool m_autoCenteredBothSides = false;
    float m_fSpeed = 0.2f;  // the seconds of an animated move

    ListLayout m_elementsRect;
    int layouts_ = 0;  // so far; tells that a listener changed the list under a walk
    std::deque<Ref<ListItem>> m_unUsedElementList;
    std::optional<Vec2> m_contentLastAnchoredPosition;  // at the last visibility pass
    int m_selectedElementIndex = -1, m_lastSelectedElementIndex = -1;
    int m_currentDraggedElementIndex = -1;
};

/// Gives a list's operations the types of its own class and of its elements.
template <class List, class Element>
class ScrollListOf : public ScrollList {
public:
    /// For every element that is shown, to fill it in. The element is none where none could be made.
    Signal<List&, int, Ref<Element>> onInitElement;

    /// None where it is not shown.
    Ref<Element> GetElemenet(int index) const { return ItemAt(index).template As<Element>(); }
    Ref<Element> GetSelectedElement() const { return GetElemenet(GetSelectedIndex()); }
    Ref<Element> GetLastSelectedElement() const { return GetElemenet(GetLastSelectedIndex()); }

private:
    Ref<ListItem> ItemOn(const Node& node) const final { return node.Get<Element>(); }
    void Announce(int index, Ref<ListItem> item) final {
        onInitElement(static_cast<List&>(*this), index, item.As<Element>());
    }
};

}  // namespace pw
