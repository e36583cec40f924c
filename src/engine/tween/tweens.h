#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"
#include "engine/tween/tween.h"

namespace pw {

class Node;

enum class Axis { X, Y, Z };

/// Makes tweens; docs/motion.md has examples. Each starts by itself and reads its start value then.
/// A tween of a node is owned by that node.
namespace Tweens {

Tween Value(TweenOwner owner, float from, float to, float seconds, Callback<void(float)> set);
Tween Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, Callback<void(Vec2)> set);
Tween Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds, Callback<void(Vec3)> set);
Tween Value(TweenOwner owner, Color from, Color to, float seconds, Callback<void(Color)> set);

/// A value in whole numbers.
Tween Count(TweenOwner owner, int from, int to, float seconds, Callback<void(int)> set);

/// Changes nothing; for its callbacks.
Tween Wait(TweenOwner owner, float seconds);

/// To a place in the world.
Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween Move(Ref<Node> node, Axis axis, float to, float seconds);

Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
Tween MoveLocal(Ref<Node> node, Axis axis, float to, float seconds);

/// The anchored position of a UI node; X or Y.
Tween Slide(Ref<Node> node, Vec2 to, float seconds);
Tween Slide(Ref<Node> node, Axis axis, float to, float seconds);

/// From where the node is through points in the world, on a smooth curve.
Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds);

Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds);

/// The size delta of a UI node; X or Y.
Tween Resize(Ref<Node> node, Vec2 to, float seconds);
Tween Resize(Ref<Node> node, Axis axis, float to, float seconds);

/// To Euler angles, each by the shorter way round.
Tween Turn(Ref<Node> node, Vec3 degrees, float seconds);
Tween TurnLocal(Ref<Node> node, Vec3 degrees, float seconds);

/// To Euler angles as given, however many circles away. The start is taken into [0, 360), so a wheel
/// makes its full turns on every spin.
Tween Spin(Ref<Node> node, Vec3 degrees, float seconds);
Tween SpinLocal(Ref<Node> node, Vec3 degrees, float seconds);

/// The tweens that this very node or component owns, outside sequences.
void KillOn(Ref<Object> owner);
void CompleteOn(Ref<Object> owner);

void KillNamed(std::string_view id);
void CompleteNamed(std::string_view id);

/// What all the others are made of: `show` gets the eased progress, after `readStart` has run once.
Tween Progress(TweenOwner owner, float seconds, std::function<void(float)> show,
               std::function<void()> readStart = {});

/// Exactly `to` at the end.
template <class T>
T Between(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, Color>)
        return Lerp(from, to, progress);
    else
        return from + (to - from) * progress;
}

/// Anything that has a getter and a setter.
template <class T, class Get, class Set>
Tween Property(TweenOwner owner, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return Progress(
        owner, seconds, [=](float progress) { set(Between(*from, to, progress)); }, [=] { *from = get(); });
}

}  // namespace Tweens
}  // namespace pw
