/*
 * Builds the tweens that move, turn, scale and resize a node. Each public function picks an
 * aspect, a getter and setter pair, and hands it to a helper for whole vectors, single axes or
 * angles, which wraps the pair in closures for Property. Movement along a path goes through
 * Progress instead, because it sets a place computed from the progress rather than a value between
 * two ends.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/curves/smooth_path.h"
#include "engine/tween/tweens.h"

namespace pw::Tweens {
namespace {

constexpr float kCircle = 360;

/// One vector of a node's place.
template <class Vector>
struct Aspect {
    // Plain function pointers, so the pairs below can be constants made from lambdas without
    // captures, and closures can copy them cheaply.
    Vector (*get)(Node&);
    void (*set)(Node&, Vector);
};

constexpr Aspect<Vec3> kPosition = {[](Node& node) { return node.Position(); },
                                    [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Aspect<Vec3> kLocalPosition = {[](Node& node) { return node.LocalPosition(); },
                                         [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Aspect<Vec3> kScale = {[](Node& node) { return node.LocalScale(); },
                                 [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
constexpr Aspect<Vec3> kEuler = {[](Node& node) { return node.Euler(); },
                                 [](Node& node, Vec3 value) { node.SetEuler(value); }};
constexpr Aspect<Vec3> kLocalEuler = {[](Node& node) { return node.LocalEuler(); },
                                      [](Node& node, Vec3 value) { node.SetLocalEuler(value); }};
// The rectangle's vectors have two components, so sliding and resizing along Z is refused in
// OneAxis.
constexpr Aspect<Vec2> kAnchored = {[](Node& node) { return node.Rect().AnchoredPosition(); },
                                    [](Node& node, Vec2 value) { node.Rect().SetAnchoredPosition(value); }};
constexpr Aspect<Vec2> kSize = {[](Node& node) { return node.Rect().SizeDelta(); },
                                [](Node& node, Vec2 value) { node.Rect().SetSizeDelta(value); }};

template <class Vector>
Tween Whole(Ref<Node> node, Aspect<Vector> aspect, Vector to, float seconds) {
    return Property(
        node, [=] { return aspect.get(*node); }, [=](Vector value) { aspect.set(*node, value); }, to,
        seconds);
}

/// Leaves the other axes to whoever else moves them meanwhile.
template <class Vector>
Tween OneAxis(Ref<Node> node, Aspect<Vector> aspect, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    // Checked while the tween is being built, so a wrong axis fails at the call and not in the
    // middle of play.
    if (index >= Vector::length()) throw std::invalid_argument("a rectangle has no Z axis");
    const auto set = [=](float value) {
        // Read afresh at each step: a tween on X and another on Y of the same node can then run
        // together without undoing each other.
        Vector vector = aspect.get(*node);
        vector[index] = value;
        aspect.set(*node, vector);
    };
    return Property(
        node, [=] { return aspect.get(*node)[index]; }, set, to, seconds);
}

// Shifts the angle by full circles until it lies at most half a circle from the goal. From 350 to
// 10, the remainder of -340 is 20, so the turn starts at -10 and covers 20 degrees instead of 340.
float NearestTo(float angle, float goal) { return goal - std::remainder(goal - angle, kCircle); }

// Brings the angle into one circle and leaves the goal alone: 370 becomes 10 and -90 becomes 270.
// The goal is a parameter only so that this fits the same pointer type as NearestTo.
float WithinOneCircle(float angle, float /*goal*/) {
    // Angles read back from a rotation are a hair off, and -0.0001 must not start a circle away.
    constexpr float kNoise = 0.01f;
    return angle - kCircle * std::floor((angle + kNoise) / kCircle);
}

Tween Rotate(Ref<Node> node, Aspect<Vec3> aspect, float (*start)(float, float), Vec3 to, float seconds) {
    // Only the angle read from the node is shifted, each axis by itself; the goal reaches Property
    // as the caller gave it.
    const auto get = [=] {
        const Vec3 now = aspect.get(*node);
        return Vec3(start(now.x, to.x), start(now.y, to.y), start(now.z, to.z));
    };
    return Property(
        node, get, [=](Vec3 value) { aspect.set(*node, value); }, to, seconds);
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween Move(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, kPosition, axis, to, seconds);
}

Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween MoveLocal(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, kLocalPosition, axis, to, seconds);
}

Tween Slide(Ref<Node> node, Vec2 to, float seconds) { return Whole(node, kAnchored, to, seconds); }
Tween Slide(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, kAnchored, axis, to, seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween Scale(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, kScale, axis, to, seconds);
}

Tween Resize(Ref<Node> node, Vec2 to, float seconds) { return Whole(node, kSize, to, seconds); }
Tween Resize(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, kSize, axis, to, seconds);
}

// Takes the short way round on each axis, so whole circles in the goal make no difference.
Tween Turn(Ref<Node> node, Vec3 degrees, float seconds) {
    return Rotate(node, kEuler, NearestTo, degrees, seconds);
}
Tween TurnLocal(Ref<Node> node, Vec3 degrees, float seconds) {
    return Rotate(node, kLocalEuler, NearestTo, degrees, seconds);
}

// Keeps whole circles in the goal: from 90 to 450 the node goes round once, and from 270 to 0 it
// goes back through 270 degrees.
Tween Spin(Ref<Node> node, Vec3 degrees, float seconds) {
    return Rotate(node, kEuler, WithinOneCircle, degrees, seconds);
}
Tween SpinLocal(Ref<Node> node, Vec3 degrees, float seconds) {
    return Rotate(node, kLocalEuler, WithinOneCircle, degrees, seconds);
}

Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds) {
    // Shared by both closures below: one lays the path, the other walks it. It is empty until
    // laid, so laying must come before the first step.
    const auto path = std::make_shared<SmoothPath>();
    const auto layPath = [=]() mutable {
        // The path begins where the node is at this moment, not where it was when the tween was
        // made. This also gives the path the one point it needs if the caller passes none. The
        // points are moved out afterwards, so this is good for one run.
        points.insert(points.begin(), node->Position());
        *path = SmoothPath(std::move(points));
    };
    return Progress(
        node, seconds, [=](float progress) { node->SetPosition(path->At(progress)); }, layPath);
}

}  // namespace pw::Tweens
