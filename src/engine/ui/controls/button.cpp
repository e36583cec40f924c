/*
 * Works out the press animation from the time of the last change, with no update per frame.
 * Pointer events go through Show, which records a new starting point, and Modify turns the current
 * pressure into a matrix and a tint.
 */
#include "engine/ui/controls/button.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(Button);

namespace {

constexpr float kSecondsDown = 0.04f;
constexpr float kSecondsUp = 0.1f;
constexpr Color kPressedTint{0.92f, 0.92f, 0.92f};

}  // namespace

void Button::OnPointerDown(const PointerEvent&) { Show(Interactable(), true); }

// A node that takes drags itself is still told of a click at the end of one.
void Button::OnPointerClick(const PointerEvent& event) {
    if (Interactable() && !event.dragging) clicked();
}

void Button::Show(bool held, bool inside) {
    // Must come first: Pressure reads the fields that the next lines overwrite.
    pressureThen_ = Pressure();
    changedAt_ = Time::RealNow();
    held_ = held;
    inside_ = inside;
}

float Button::Pressure() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changedAt_);
    // From rest, 0.02 s of holding gives 0.5; let go there, it is back at 0 after 0.05 s.
    return std::clamp(pressureThen_ + (held_ && inside_ ? elapsed / kSecondsDown : -elapsed / kSecondsUp),
                      0.f, 1.f);
}

void Button::Modify(CanvasState& state) {
    Control::Modify(state);
    // Outside drawing the button counts as unpressed, so its hit area does not move under the
    // pointer.
    const float pressure = state.forDrawing ? Pressure() : 0;
    if (pressure == 0) return;
    const float scale = glm::mix(1.f, pressedScale_, pressure);
    // Keeps the centre in place while scaling: at 0.95 a centre at 100 lands on 95, and the shift
    // adds 5.
    const Vec2 shift = GetNode().Rect().Local().Center() * (1 - scale) - Vec2(0, dip_ * pressure);
    state.matrix = glm::scale(glm::translate(state.matrix, Vec3(shift, 0)), Vec3(scale, scale, 1));
    state.tint = state.tint * Lerp(Color(), kPressedTint, pressure);
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("dip", dip_);
    fields("pressedScale", pressedScale_);
}

}  // namespace pw
