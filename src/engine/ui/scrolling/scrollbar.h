#pragma once

#include "engine/base/named_enum.h"
#include "engine/ui/controls/control.h"

namespace pw {

PW_ENUM(BarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value from 0 to 1, shown by a handle that slides within its parent. It works without a handle, and
/// on a hidden node.
class Scrollbar : public Control, public DragHandler {
public:
    /// At every SetValue and drag.
    Signal<float> moved;

    float Value() const { return value_; }
    void SetValue(float value);

    /// The handle's length as a part of the bar's.
    float Size() const { return size_; }

    /// Sets both without a signal.
    void Show(float value, float size);

    BarDirection Direction() const { return direction_; }
    void SetDirection(BarDirection direction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    int Axis() const { return static_cast<int>(direction_) / 2; }

    /// Between a value and a part of the track from its left or bottom, either way.
    float Oriented(float part) const { return static_cast<int>(direction_) % 2 ? 1 - part : part; }
    float HandleLength() const;
    float HandleStart() const { return Oriented(value_) * (1 - HandleLength()); }
    float TrackPartAt(Vec2 screenPoint) const;
    void PlaceHandle();

    BarDirection direction_ = BarDirection::BottomToTop;
    Ref<Node> handle_;
    float value_ = 0, size_ = 0.2f;
    float grip_ = 0;  // from the handle's start to the pointer
};

}  // namespace pw
