#pragma once

#include <optional>

#include "engine/base/maths/math.h"
#include "engine/scene/node.h"

namespace pw {

class Camera;

/// Between screen points and UI nodes. A null camera stands for an overlay, whose world is the screen.
namespace ScreenSpace {

/// The camera through which the node is seen: its canvas's, or the main one outside any canvas.
Ref<Camera> CameraOf(const Node& node);

Vec2 FromWorld(Vec3 point, Ref<Camera> camera);

/// Where a screen point meets the node's plane; none where it does not.
std::optional<Vec3> ToWorld(const Node& node, Vec2 point, Ref<Camera> camera);
std::optional<Vec2> ToLocal(const Node& node, Vec2 point, Ref<Camera> camera);

bool Contains(Node& node, Vec2 point, Ref<Camera> camera);

/// The box round the node's rectangle, in screen points.
Rect BoundsOf(Node& node);

}  // namespace ScreenSpace
}  // namespace pw
