/*
 * Keeps a value and a size within 0 to 1, lays the handle out from them by its anchors, and turns
 * pointer positions on the track back into a value. SetValue, which dragging uses too, goes
 * through Show and then emits moved, while Show alone stays silent. A press comes before a drag,
 * as it sets the grip that the drag subtracts.
 */
#include "engine/ui/scrolling/scrollbar.h"

#include <algorithm>

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/screen_space.h"

namespace pw {

PW_COMPONENT(Scrollbar);

namespace {

constexpr float kShortestHandle = 0.06f;

/// Not-a-number, as comes of dividing by a scroll range of nothing, counts as 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

void Scrollbar::SetValue(float value) {
    Show(value, size_);
    moved(value_);
}

void Scrollbar::Show(float value, float size) {
    value_ = Unit(value);
    size_ = Unit(size);
    PlaceHandle();
}

void Scrollbar::SetDirection(BarDirection direction) {
    direction_ = direction;
    PlaceHandle();
}

void Scrollbar::OnCreate() {
    if (!handle_) handle_ = GetNode().Find("Handle");
    PlaceHandle();
}

// size_ keeps the smaller number; drawing and dragging both use this length, so they agree.
float Scrollbar::HandleLength() const { return std::max(size_, kShortestHandle); }

void Scrollbar::PlaceHandle() {
    if (!handle_) return;
    handle_->SetActive(size_ < 1);  // content that fits has nothing to scroll
    Vec2 min(0), max(1);
    min[Axis()] = HandleStart();
    max[Axis()] = HandleStart() + HandleLength();
    handle_->Rect().SetAnchors(min, max);
    handle_->Rect().SetOffsets(Vec2(0), Vec2(0));
}

float Scrollbar::TrackPartAt(Vec2 screenPoint) const {
    Node& track = handle_ ? *handle_->Parent() : GetNode();
    const Rect area = track.Rect().Local();
    const Vec2 local =
        ScreenSpace::ToLocal(track, screenPoint, ScreenSpace::CameraOf(track)).value_or(Vec2(0));
    return ((local - area.Min()) / area.Size())[Axis()];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    grip_ = TrackPartAt(event.position) - HandleStart();
    // A press on the handle keeps its place under the pointer; elsewhere the handle's middle jumps
    // there.
    if (grip_ >= 0 && grip_ <= HandleLength()) return;
    grip_ = HandleLength() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!Interactable() || HandleLength() >= 1) return;
    // Undoes HandleStart: on a LeftToRight bar with size 0.2 and grip 0.1, a pointer at 0.5 gives
    // 0.4 / 0.8 = 0.5. A handle of full length would divide by zero, hence the check above.
    SetValue(Oriented((TrackPartAt(event.position) - grip_) / (1 - HandleLength())));
}

void Scrollbar::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("direction", direction_);
    fields("handle", handle_);
    fields("value", value_);
    fields("size", size_);
}

}  // namespace pw
