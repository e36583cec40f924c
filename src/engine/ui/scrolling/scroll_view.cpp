/*
 * Moves a content node inside its viewport by drag, wheel, scrollbar and its own momentum. Measure
 * gives the content's position and the range it may take, and the input handlers work out a wanted
 * position from that and pass it to MoveTo. OnLateFrame settles the layout, coasts or tracks the
 * drag's velocity, and then tells the bars and listeners if anything changed since the last frame.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/layout/layout.h"

namespace pw {

PW_COMPONENT(ScrollView);

namespace {

constexpr float kSpeedKeptASecond = 0.135f;
constexpr float kSpringRate = 20;     // of the pull back from beyond an end, a second
constexpr float kDragSmoothing = 20;  // how fast the velocity follows the pointer's, a second
constexpr float kStretchStiffness = 0.55f;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.1f;
constexpr float kLongestStep = 0.1f;

/// How far the content follows a pull beyond its end: ever less, and never a whole view.
Vec2 Stretched(Vec2 pull, Vec2 view) {
    // In a view of 500, a pull of 100 moves the content by 55 / 1.11, about 50.
    return pull * kStretchStiffness / (glm::abs(pull) * kStretchStiffness / glm::max(view, Vec2(1)) + 1.f);
}

/// One exact step of a critically damped spring towards an offset of nothing.
void Spring(float& offset, float& speed, float seconds) {
    // Solved in closed form, so a long step cannot overshoot as adding up small forces could.
    const float decay = std::exp(-kSpringRate * seconds), push = (speed + kSpringRate * offset) * seconds;
    offset = (offset + push) * decay;
    speed = (speed - kSpringRate * push) * decay;
    if (std::abs(offset) < kRestingDistance) offset = speed = 0;
}

}  // namespace

Ref<Node> ScrollView::Content() const {
    if (content_) return content_;
    const Ref<Node> inViewport = GetNode().Find("Viewport/Content");
    return inViewport ? inViewport : GetNode().Find("Content");
}

Ref<Node> ScrollView::Viewport() const { return Content() ? Content()->Parent() : Ref<Node>(GetNode()); }

void ScrollView::SetBar(int axis, Ref<Scrollbar> bar) {
    const Callback<void(float)> follow{this,
                                       axis == 0 ? &ScrollView::OnHorizontalBar : &ScrollView::OnVerticalBar};
    // Unsubscribed first, so the old bar no longer moves this view and setting the same bar twice
    // does not make it follow twice.
    if (bars_.at(axis)) bars_[axis]->moved.Remove(follow);
    bars_[axis] = bar;
    if (bar) bar->moved.Add(follow);
    ShowOnBars();
}

ScrollView::Travel ScrollView::Measure() const {
    const Ref<Node> content = Content();
    if (!content) return {};
    const RectTransform& rect = content->Rect();
    const Rect view = Viewport()->Rect().Local();
    const Vec2 anchor = view.Min() + view.Size() * glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());

    // Content smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(rect.Size() * glm::abs(Vec2(content->LocalScale())), view.Size());
    // The largest position puts the content's low edge on the view's low edge. With a view 100
    // high, content of 300 and pivot and anchors at the top, it is 300 - 100 = 200 and the
    // smallest is 0, which shows the top.
    const Vec2 max = view.Min() + size * rect.Pivot() - anchor;
    return {rect.AnchoredPosition(), max - (size - view.Size()), max, view.Size()};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Travel travel = Measure();
    const Vec2 range = travel.max - travel.min;
    // Runs from 0 at the left or bottom end to 1 at the right or top. The mix with booleans
    // selects, so an axis without range gives 0 and not the result of dividing by zero.
    return glm::mix((travel.max - travel.position) / range, Vec2(0), glm::equal(range, Vec2(0)));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!Content() || !std::isfinite(position)) return;
    // A pending layout could still change the content's size, and with it the range.
    Layout::RebuildRequested();
    Travel travel = Measure();
    travel.position[axis] = glm::mix(travel.max[axis], travel.min[axis], position);
    velocity_[axis] = 0;
    // Set directly and not through MoveTo, so this also moves an axis that the user cannot scroll.
    Content()->Rect().SetAnchoredPosition(travel.position);
    ShowOnBars();
}

void ScrollView::CenterOn(Node& node) {
    Layout::RebuildRequested();
    const Vec2 middle = Viewport()->ToLocal(node.ToWorld({node.Rect().Local().Center(), 0}));
    const Travel travel = Measure();
    StopMovement();
    MoveTo(travel.Clamped(travel.position + Viewport()->Rect().Local().Center() - middle));
}

void ScrollView::MoveTo(Vec2 position) {
    if (!Content()) return;
    RectTransform& rect = Content()->Rect();
    // An axis that does not scroll keeps its present coordinate.
    rect.SetAnchoredPosition(glm::mix(rect.AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    return ScreenSpace::ToLocal(*Viewport(), screenPoint, ScreenSpace::CameraOf(GetNode())).value_or(Vec2(0));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    dragging_ = true;
    // The grip is the content's offset from the pointer. Taking off the delta goes back to before
    // this movement, so the first OnDrag makes up for it.
    grip_ = Measure().position - InViewport(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable ends a drag, and the events that still follow are ignored.
    if (!dragging_) return;
    const Travel travel = Measure();
    const Vec2 wanted = InViewport(event.position) + grip_;
    const Vec2 within = ends == ScrollEnds::Free ? wanted : travel.Clamped(wanted);
    // The stretch is worked out from the whole pull each time, so it does not build up from event
    // to event.
    MoveTo(ends == ScrollEnds::Elastic ? within + Stretched(wanted - within, travel.view) : within);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Travel travel = Measure();
    // A view that scrolls only sideways takes the ordinary wheel as well.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 wanted = travel.position + notches * wheelStep_;
    StopMovement();
    MoveTo(ends == ScrollEnds::Free ? wanted : travel.Clamped(wanted));
}

void ScrollView::OnCreate() {
    content_ = Content();
    for (const int axis : {0, 1}) {
        const Ref<Node> named = GetNode().Find(axis == 0 ? "ScrollbarHorizontal" : "ScrollbarVertical");
        // A bar from the template is set again too, since Describe fills in the reference without
        // subscribing.
        SetBar(axis, bars_[axis] || !named ? bars_[axis] : named->Get<Scrollbar>());
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    Layout::RebuildRequested();
    // After a stall the content moves on by a tenth of a second at most.
    const float seconds = std::min(Time::RealDelta(), kLongestStep);
    if (!dragging_)
        Coast(seconds);
    else if (inertia && seconds > 0)
        velocity_ = glm::mix(velocity_, (Measure().position - last_.position) / seconds,
                             std::min(seconds * kDragSmoothing, 1.f));

    const Travel travel = Measure();
    // The comparison takes in the range and the view, so content that grows is reported even if it
    // has not moved.
    if (std::exchange(last_, travel) == travel) return;
    ShowOnBars();
    valueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Travel travel = Measure();
    Vec2 position = travel.position;
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        const float end = travel.Clamped(position)[axis];
        // Beyond an elastic end the spring takes over from friction, and works without inertia
        // too.
        if (float beyond = position[axis] - end;
            Scrolls(axis) && beyond != 0 && ends == ScrollEnds::Elastic) {
            Spring(beyond, speed, seconds);
            position[axis] = end + beyond;
            continue;
        }
        // The power makes the slowing independent of the frame rate: after one second 0.135 of the
        // speed is left.
        speed *= std::pow(kSpeedKeptASecond, seconds);
        if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
        position[axis] += speed * seconds;
        if (ends == ScrollEnds::Clamped && travel.Clamped(position)[axis] != position[axis]) {
            position[axis] = travel.Clamped(position)[axis];
            speed = 0;
        }
    }
    if (position != travel.position) MoveTo(position);
}

void ScrollView::ShowOnBars() {
    const Travel travel = Measure();
    // The part of the content in view: 100 of 100 + 200 is a third.
    const Vec2 shown = travel.view / glm::max(travel.view + travel.max - travel.min, Vec2(1));
    for (const int axis : {0, 1})
        if (bars_[axis]) bars_[axis]->Show(NormalizedPosition()[axis], shown[axis]);
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content_);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("ends", ends);
    fields("inertia", inertia);
    fields("wheelStep", wheelStep_);
    fields("horizontalBar", bars_[0]);
    fields("verticalBar", bars_[1]);
}

}  // namespace pw
