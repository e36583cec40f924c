/*
 * Shows a dot for each page and turns the pages by a timer. On creation it subscribes to the paged
 * view on its own node; on start it makes the dots, unless SetTipsCount was called before. Page
 * changes then light the dot of their index. Dots no longer needed are hidden and kept in spares_
 * for the next count.
 */
#include "ui/paging/page_bar.h"

#include "core/utility/scene_objects.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/controls/toggle.h"
#include "ui/paging/paged_view.h"

namespace pw {

PW_COMPONENT(ScrollViewPageBar);

void ScrollViewPageBar::OnCreate() {
    if (tipsItemPfb) tipsItemPfb->GetNode().SetActive(false);
    page = Child<ScrollViewPage>(".");
    if (page) page->onPageIndexChange.Add({this, &ScrollViewPageBar::OnPageIndexChange});
    if (playOnAwake) Play();
}

void ScrollViewPageBar::OnStart() {
    if (counted_ || !page) return;
    SetTipsCount(page->GetCount());
    // SetTipsCount has lit the first dot, but the view may already stand on another page.
    OnPageIndexChange(page->Index());
}

void ScrollViewPageBar::Play() {
    isPlaying = true;
    playTimer = 0;
}

void ScrollViewPageBar::OnFrame() {
    if (!isPlaying || !page) return;
    // While canAbsorb is false the timer is held at 0, so a full interval passes afterwards before
    // the page turns.
    playTimer = page->canAbsorb() ? playTimer + Time::Delta() : 0;
    if (!page->canAbsorb() || playTimer < playInterval) return;
    playTimer = 0;
    // Without `loop`, one Play turns one page. Set before the move, so that a Play called during
    // it still counts.
    isPlaying = loop;
    page->MoveToNext();
}

void ScrollViewPageBar::SetTipsCount(int count) {
    counted_ = true;
    ClearItems();
    for (int i = 0; i < count; ++i)
        if (const Ref<Toggle> item = GetItem()) inUse_.push_back(item);
    OnPageIndexChange(0);
}

void ScrollViewPageBar::ClearItems() {
    for (const Ref<Toggle>& item : std::exchange(inUse_, {})) RemoveItem(item);
}

Ref<Toggle> ScrollViewPageBar::GetItem() {
    Ref<Toggle> item;
    // Spares whose toggle is gone are dropped on the way; the one taken is popped too, before the
    // loop ends.
    for (; !item && !spares_.empty(); spares_.pop_back()) item = spares_.back();
    if (!item) {
        if (!tipsItemPfb || !tipsRoot) return nullptr;
        item = tipsItemPfb->GetNode().Clone(tipsRoot)->Get<Toggle>();
        Utils::ResetTransform(item->GetNode());
    }
    item->GetNode().MoveToFront();  // a layout shows the dots in the order they were taken
    item->GetNode().SetActive(true);
    item->SetOn(false);
    return item;
}

void ScrollViewPageBar::RemoveItem(Ref<Toggle> item) {
    if (!item) return;
    item->GetNode().SetActive(false);
    spares_.push_back(item);
}

void ScrollViewPageBar::OnPageIndexChange(int idx) {
    // An index without a dot is ignored, as when no prefab is set and the list is empty.
    if (idx >= 0 && idx < std::ssize(inUse_) && inUse_[idx]) inUse_[idx]->SetOn(true);
}

void ScrollViewPageBar::Describe(Fields& fields) {
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("playInterval", playInterval);
    fields("tipsRoot", tipsRoot);
    fields("tipsItem", tipsItemPfb);
}

}  // namespace pw
