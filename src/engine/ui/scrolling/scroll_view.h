#pragma once

#include <array>

#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/scrolling/scrollbar.h"

namespace pw {

/// What happens at the content's ends.
PW_ENUM(ScrollEnds, Elastic, Clamped, Free);

/// Moves a content node within its parent, the viewport, by drag, wheel and bars.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// With the normalized position, late in a frame in which the content moved or a size changed.
    Signal<Vec2> valueChanged;

    bool horizontal = false;
    bool vertical = true;
    ScrollEnds ends = ScrollEnds::Elastic;
    bool inertia = true;

    /// The template's, else "Viewport/Content" or "Content".
    Ref<Node> Content() const;
    void SetContent(Ref<Node> content) { content_ = content; }
    Ref<Node> Viewport() const;

    /// Axis 0 is the horizontal bar.
    Ref<Scrollbar> Bar(int axis) const { return bars_.at(axis); }
    void SetBar(int axis, Ref<Scrollbar> bar);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(int axis, float position);

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vec2(0); }

    /// Brings a node of the content to the middle of the viewport, as far as the ends allow.
    void CenterOn(Node& node);

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// The content's anchored position, and the positions between which it covers the viewport.
    struct Travel {
        Vec2 position{0}, min{0}, max{0}, view{0};

        Vec2 Clamped(Vec2 wanted) const { return glm::clamp(wanted, min, max); }
        bool operator==(const Travel&) const = default;
    };

    Travel Measure() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void ShowOnBars();
    void OnHorizontalBar(float value) { SetNormalizedPosition(0, value); }
    void OnVerticalBar(float value) { SetNormalizedPosition(1, value); }
    Vec2 InViewport(Vec2 screenPoint) const;

    Ref<Node> content_;
    std::array<Ref<Scrollbar>, 2> bars_;
    float wheelStep_ = 120;

    Vec2 velocity_{0};
    bool dragging_ = false;
    Vec2 grip_{0};  // from the pointer to the content's position
    Travel last_;
};

}  // namespace pw
