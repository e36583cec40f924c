// A list's life, its layout and its selection; scroll_list_sight.cpp has what follows the scroll position.
#include "ui/lists/scroll_list.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "ui/forms/form_root.h"

namespace pw {

void PinToTopLeft(Node& node, Vec2 size) {
    constexpr Vec2 kTopLeft{0, 1};
    RectTransform& rect = node.Rect();
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetPivot(kTopLeft);
    rect.SetSizeDelta(size);
}

void ScrollList::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    m_customUpdateFlags |= eUpdate;
    CUIComponent::Initialize(formScript);
    selected_ = lastSelected_ = m_currentDraggedElementIndex = -1;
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
    SetPrefab(std::exchange(template_, nullptr));
    SetCount(count_, sizes_);
}

void ScrollList::SetUpScrollView() {
    const int axis = ScrollAxisOf(m_listType);
    if (m_scrollBar)
        m_scrollBar->SetDirection(axis == 0 ? BarDirection::LeftToRight : BarDirection::BottomToTop);
    if (!m_scrollRect) return;
    m_scrollRect->horizontal = axis == 0;
    m_scrollRect->vertical = axis == 1;
    m_scrollRect->SetBar(1 - axis, nullptr);
    m_scrollRect->SetBar(axis, m_scrollBar);

    // The view coasts after the form's update; without this a flung list would show gaps.
    m_scrollRect->valueChanged.Add({this, &ScrollList::UpdateElementsScroll});
}

void ScrollList::UnInitialize() {
    if (!m_isInitialized) return;
    Tweens::KillOn(this);
    if (m_scrollRect) m_scrollRect->valueChanged.Remove({this, &ScrollList::UpdateElementsScroll});
    ++layouts_;
    shown_.clear();
    spares_.clear();
    layout_ = {};
    sizes_.reset();
    templateName_.clear();
    template_ = m_content = nullptr;
    m_scrollBar = nullptr;
    m_scrollRect = nullptr;
    CUIComponent::UnInitialize();
}

void ScrollList::SetPrefab(Ref<Node> prefab) {
    const Ref<ListItem> item = prefab ? ItemOn(*prefab) : nullptr;
    if (!item) return;
    item->Initialize(myForm);
    if (item->m_defaultSize.x < 1 || item->m_defaultSize.y < 1)
        return ReportMissing("an element with a size");
    template_ = prefab;
    templateName_ = prefab->Name();
    defaultSize_ = item->m_defaultSize;
}

void ScrollList::Rebuild() {
    spares_.insert(spares_.end(), shown_.begin(), shown_.end());
    shown_.clear();
    ProcessElements();
    for (const Ref<ListItem>& spare : spares_)
        if (spare) spare->Disable();
}

void ScrollList::ProcessElements() {
    const int layout = ++layouts_;
    layout_.Restart({m_listType, spacing_, layoutOffset_, m_scrollAreaSize});
    for (int index = 0; index < count_; ++index) layout_.LayoutElement(SizeOf(index));
    if (m_useOptimized)
        ShowMissing();
    else
        for (int index = 0; index < count_ && layout == layouts_; ++index) CreateElement(index);
    if (layout == layouts_) ResizeContent(layout_.ContentSize(), false);
}

void ScrollList::ResizeContent(Vec2 size, bool resetPosition) {
    if (m_autoCenteredElements && IsGrid(m_listType)) size = WidenedByWholeCells(size);
    const Vec2 offset = m_autoCenteredElements ? CentringOffset(size) : Vec2(0);
    m_contentSize = Padded(size);
    if (m_content) m_content->Rect().SetSizeDelta(m_contentSize);
    MoveTo(glm::mix(resetPosition ? Vec2(0) : Position(), offset, glm::notEqual(offset, Vec2(0))));

    // A centred list has nothing to scroll, and the view would pull it back to its start.
    if (const int axis = ScrollAxisOf(m_listType); m_scrollRect && m_autoCenteredElements)
        (axis == 0 ? m_scrollRect->horizontal : m_scrollRect->vertical) = offset[axis] == 0;
    onResizeContent(m_contentSize);
}

Vec2 ScrollList::WidenedByWholeCells(Vec2 size) const {
    const int across = 1 - ScrollAxisOf(m_listType);
    const float pitch = defaultSize_[across] + spacing_[across],
                room = m_scrollAreaSize[across] - size[across];
    if (pitch > 0 && room > 0) size[across] += std::floor(room / pitch) * pitch;
    return size;
}

// A row or column is centred along its line, a grid across it.
Vec2 ScrollList::CentringOffset(Vec2 size) const {
    const int along = ScrollAxisOf(m_listType), centred = IsGrid(m_listType) ? 1 - along : along;
    if (size[centred] >= m_scrollAreaSize[centred]) return Vec2(0);
    Vec2 offset = (m_scrollAreaSize - size) * Vec2(0.5f, -0.5f);
    if (IsGrid(m_listType) || !m_autoCenteredBothSides) offset[1 - centred] = 0;
    return offset;
}

void ScrollList::CreateElement(int index) {
    Ref<ListItem> item = TakeSpare();
    if (!item) item = CopyTemplate();
    if (item) {
        shown_.push_back(item);
        item->Enable(*this, index, NameOfItems(), layout_[index], IsSelectedIndex(index));
    }
    Guarded("list element", [&] { Announce(index, item); });
}

Ref<ListItem> ScrollList::TakeSpare() {
    Ref<ListItem> spare;
    while (!spare && !spares_.empty()) {
        const auto next = ReusesLatest() ? spares_.end() - 1 : spares_.begin();
        spare = *next;
        spares_.erase(next);
    }
    return spare;
}

Ref<ListItem> ScrollList::CopyTemplate() {
    if (!template_ || !m_content) return nullptr;
    const Ref<Node> copy = template_->Clone(m_content);
    InitializeComponent(*copy);
    return ItemOn(*copy);
}

Ref<ListItem> ScrollList::ItemAt(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    if (!m_useOptimized) return index < std::ssize(shown_) ? shown_[index] : nullptr;
    for (const Ref<ListItem>& item : shown_)
        if (item && item->m_index == index) return item;
    return nullptr;
}

void ScrollList::SelectElement(int index, bool /*isDispatchSelectedChangeEvent*/) {
    lastSelected_ = std::exchange(selected_, index);
    if (lastSelected_ == index) return;
    if (const Ref<ListItem> last = ItemAt(lastSelected_)) last->ChangeDisplay(false);
    if (const Ref<ListItem> item = ItemAt(index)) {
        item->ChangeDisplay(true);
        item->onSelected();
    }
}

bool ScrollList::IsFormClosed() const { return myForm && myForm->IsClosed(); }

void ScrollList::ReportMissing(std::string_view part) const {
    Faults::Report("template", fmt::format("{}: the list needs {}", GetNode().Path(), part));
}

void ScrollList::Describe(Fields& fields) {
    fields("scrollView", m_scrollRect);
    fields("scrollBar", m_scrollBar);
    fields("content", m_content);
    fields("template", template_);
    fields("type", m_listType);
    fields("count", count_);
    fields("spacing", spacing_);
    fields("layoutOffset", layoutOffset_);
    fields("virtualised", m_useOptimized);
    fields("centered", m_autoCenteredElements);
    fields("centeredBothSides", m_autoCenteredBothSides);
    fields("moveSeconds", m_fSpeed);
}

}  // namespace pw
