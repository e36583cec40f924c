// A list's life, its layout and its selection; scroll_list_sight.cpp has what follows the scroll position.
#include "ui/lists/scroll_list.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "ui/forms/form_root.h"

namespace pw {

// Both anchors share one point, so the size delta is the node's actual size. Positions then count
// from the parent's top left corner with y negative downwards, which is how stRect stores them.
void PinToTopLeft(Node& node, Vec2 size) {
    constexpr Vec2 kTopLeft{0, 1};
    RectTransform& rect = node.Rect();
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetPivot(kTopLeft);
    rect.SetSizeDelta(size);
}

// The order matters: the scroll view is found before FindParts, which may take the content and the
// area's size from it, and the template is set before SetCount, which copies it to make the
// elements.
void ScrollList::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    m_customUpdateFlags |= eUpdate;
    CUIComponent::Initialize(formScript);
    m_selectedElementIndex = m_lastSelectedElementIndex = m_currentDraggedElementIndex = -1;
    m_contentLastAnchoredPosition.reset();

    if (!m_scrollRect) m_scrollRect = GetNode().GetInTree<ScrollView>();
    if (!m_scrollBar) m_scrollBar = GetNode().GetInTree<Scrollbar>();
    SetUpScrollView();
    FindParts();
    if (m_content)
        PinToTopLeft(*m_content, m_content->Rect().Size());
    else
        ReportMissing("a content");
    m_lastContentPosition = Position();
    // The field is emptied first, so a template that SetPrefab turns down does not stay in place.
    // The list then has rectangles but no elements.
    SetPrefab(std::exchange(m_elementTemplate, nullptr));
    SetCount(m_elementAmount, m_elementsSize);
}

void ScrollList::SetUpScrollView() {
    const int axis = ScrollAxisOf(m_listType);
    if (m_scrollBar)
        m_scrollBar->SetDirection(axis == 0 ? BarDirection::LeftToRight : BarDirection::BottomToTop);
    if (!m_scrollRect) return;
    m_scrollRect->horizontal = axis == 0;
    m_scrollRect->vertical = axis == 1;
    // The bar of the other axis is detached, leaving the view with one bar at most, along the
    // direction in which the list grows.
    m_scrollRect->SetBar(1 - axis, nullptr);
    m_scrollRect->SetBar(axis, m_scrollBar);

    // The view coasts after the form's update; without this a flung list would show gaps.
    m_scrollRect->valueChanged.Add({this, &ScrollList::UpdateElementsScroll});
}

void ScrollList::UnInitialize() {
    if (!m_isInitialized) return;
    // The tweens and the scroll listener go first, so that neither calls into a list that is half
    // cleared.
    Tweens::KillOn(this);
    if (m_scrollRect) m_scrollRect->valueChanged.Remove({this, &ScrollList::UpdateElementsScroll});
    // Ends a ProcessElements walk that is still running, should a listener tear the list down from
    // within it.
    ++layouts_;
    m_usedElementList.clear();
    m_unUsedElementList.clear();
    m_elementsRect = {};
    m_elementsSize.reset();
    m_elementName.clear();
    m_elementTemplate = m_content = nullptr;
    m_scrollBar = nullptr;
    m_scrollRect = nullptr;
    CUIComponent::UnInitialize();
}

void ScrollList::SetPrefab(Ref<Node> prefab) {
    const Ref<ListItem> item = prefab ? ItemOn(*prefab) : nullptr;
    if (!item) return;
    // Initialize fills in m_defaultSize, so it has to run before the size is tested.
    item->Initialize(myForm);
    // On this return the template, name and default size set earlier stay in force.
    if (item->m_defaultSize.x < 1 || item->m_defaultSize.y < 1)
        return ReportMissing("an element with a size");
    m_elementTemplate = prefab;
    m_elementName = prefab->Name();
    m_elementDefaultSize = item->m_defaultSize;
}

void ScrollList::Rebuild() {
    // Elements shown until now queue up behind the older spares, in the order in which they were
    // shown.
    m_unUsedElementList.insert(m_unUsedElementList.end(), m_usedElementList.begin(), m_usedElementList.end());
    m_usedElementList.clear();
    ProcessElements();
    // Hiding waits until the layout is done, so an element that was taken up again is not switched
    // off here.
    for (const Ref<ListItem>& spare : m_unUsedElementList)
        if (spare) spare->Disable();
}

void ScrollList::ProcessElements() {
    // A listener may call SetCount during the walk. That nested call lays out the whole list and
    // raises `layouts_`; the outer walk sees the difference, stops, and leaves the resizing to the
    // nested one.
    const int layout = ++layouts_;
    m_elementsRect.Restart({m_listType, m_elementSpacing, m_elementLayoutOffset, m_scrollAreaSize});
    // All rectangles exist before the first element is announced, so a listener can already ask
    // about later indices.
    for (int index = 0; index < m_elementAmount; ++index) m_elementsRect.LayoutElement(SizeOf(index));
    if (m_useOptimized)
        ShowMissing();
    else
        for (int index = 0; index < m_elementAmount && layout == layouts_; ++index) CreateElement(index);
    if (layout == layouts_) ResizeContent(m_elementsRect.ContentSize(), false);
}

void ScrollList::ResizeContent(Vec2 size, bool resetPosition) {
    if (m_autoCenteredElements && IsGrid(m_listType)) size = WidenedByWholeCells(size);
    // Centring uses the extent of the elements, before padding: a size padded up to the area would
    // never be smaller than it, and nothing would be centred.
    const Vec2 offset = m_autoCenteredElements ? CentringOffset(size) : Vec2(0);
    m_contentSize = Padded(size);
    if (m_content) m_content->Rect().SetSizeDelta(m_contentSize);
    // Chosen for each axis: an offset of (0, -100) sets y to -100 and leaves x at its present
    // position, or at 0 on a reset.
    MoveTo(glm::mix(resetPosition ? Vec2(0) : Position(), offset, glm::notEqual(offset, Vec2(0))));

    // A centred list has nothing to scroll, and the view would pull it back to its start.
    if (const int axis = ScrollAxisOf(m_listType); m_scrollRect && m_autoCenteredElements)
        (axis == 0 ? m_scrollRect->horizontal : m_scrollRect->vertical) = offset[axis] == 0;
    onResizeContent(m_contentSize);
}

// Makes a grid with a short line sit where a full one would. With cells of 100, spacing 10 and an
// area of 500, two cells span 210; the room of 290 holds two more pitches of 110, so the size
// becomes 430, as for four cells.
Vec2 ScrollList::WidenedByWholeCells(Vec2 size) const {
    const int across = 1 - ScrollAxisOf(m_listType);
    const float pitch = m_elementDefaultSize[across] + m_elementSpacing[across],
                room = m_scrollAreaSize[across] - size[across];
    if (pitch > 0 && room > 0) size[across] += std::floor(room / pitch) * pitch;
    return size;
}

// A row or column is centred along its line, a grid across it.
Vec2 ScrollList::CentringOffset(Vec2 size) const {
    const int along = ScrollAxisOf(m_listType), centred = IsGrid(m_listType) ? 1 - along : along;
    if (size[centred] >= m_scrollAreaSize[centred]) return Vec2(0);
    // The y is negative because down is negative: a 200x100 extent in a 500x300 area gives (150,
    // -100). A column keeps the x of 150 only when both sides are to be centred.
    Vec2 offset = (m_scrollAreaSize - size) * Vec2(0.5f, -0.5f);
    if (IsGrid(m_listType) || !m_autoCenteredBothSides) offset[1 - centred] = 0;
    return offset;
}

void ScrollList::CreateElement(int index) {
    Ref<ListItem> item = TakeSpare();
    if (!item) item = CopyTemplate();
    if (item) {
        // Listed before it is announced, so a listener can already reach the element through
        // ItemAt.
        m_usedElementList.push_back(item);
        item->Enable(*this, index, NameOfItems(), m_elementsRect[index], IsSelectedIndex(index));
    }
    // Runs even when no element could be made; the listener is then given none for that index.
    Guarded("list element", [&] { Announce(index, item); });
}

Ref<ListItem> ScrollList::TakeSpare() {
    Ref<ListItem> spare;
    // Spares whose reference is empty are dropped on the way, until a usable one turns up or the
    // queue is empty.
    while (!spare && !m_unUsedElementList.empty()) {
        const auto next = ReusesLatest() ? m_unUsedElementList.end() - 1 : m_unUsedElementList.begin();
        spare = *next;
        m_unUsedElementList.erase(next);
    }
    return spare;
}

Ref<ListItem> ScrollList::CopyTemplate() {
    if (!m_elementTemplate || !m_content) return nullptr;
    const Ref<Node> copy = m_elementTemplate->Clone(m_content);
    InitializeComponent(*copy);
    return ItemOn(*copy);
}

Ref<ListItem> ScrollList::ItemAt(int index) const {
    if (index < 0 || index >= m_elementAmount) return nullptr;
    // Without virtualising, elements are created from 0 upwards, so an index is also a place in
    // the vector. The bound covers a call in the middle of the walk, when later elements are not
    // there yet. A virtualised list has to be searched by m_index.
    if (!m_useOptimized) return index < std::ssize(m_usedElementList) ? m_usedElementList[index] : nullptr;
    for (const Ref<ListItem>& item : m_usedElementList)
        if (item && item->m_index == index) return item;
    return nullptr;
}

void ScrollList::SelectElement(int index, bool /*isDispatchSelectedChangeEvent*/) {
    // Both indices change before any callback, so a listener of onSelected reads the new state.
    // Choosing 2 and then 5 leaves 2 as the last one; choosing 5 again makes both 5 and signals
    // nothing.
    m_lastSelectedElementIndex = std::exchange(m_selectedElementIndex, index);
    if (m_lastSelectedElementIndex == index) return;
    if (const Ref<ListItem> last = ItemAt(m_lastSelectedElementIndex)) last->ChangeDisplay(false);
    // An index that is not shown, such as -1 for no selection, is still recorded but signals
    // nothing. An element that comes into sight later gets its look from Enable, through
    // IsSelectedIndex.
    if (const Ref<ListItem> item = ItemAt(index)) {
        item->ChangeDisplay(true);
        item->onSelected();
    }
}

// A list without a form counts as open.
bool ScrollList::IsFormClosed() const { return myForm && myForm->IsClosed(); }

void ScrollList::ReportMissing(std::string_view part) const {
    Faults::Report("template", fmt::format("{}: the list needs {}", GetNode().Path(), part));
}

void ScrollList::Describe(Fields& fields) {
    fields("scrollView", m_scrollRect);
    fields("scrollBar", m_scrollBar);
    fields("content", m_content);
    fields("template", m_elementTemplate);
    fields("type", m_listType);
    fields("count", m_elementAmount);
    fields("spacing", m_elementSpacing);
    fields("layoutOffset", m_elementLayoutOffset);
    fields("virtualised", m_useOptimized);
    fields("centered", m_autoCenteredElements);
    fields("centeredBothSides", m_autoCenteredBothSides);
    fields("moveSeconds", m_fSpeed);
}

}  // namespace pw
