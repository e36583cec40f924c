/*
 * Converts between screen points and the planes of nodes by sending a ray through the point.
 * ToLocal and Contains rest on ToWorld, so a ray that misses the plane also means no local point
 * and no hit.
 */
#include "engine/ui/canvas/screen_space.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace pw::ScreenSpace {

Ref<Camera> CameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->EventCamera() : Camera::Main();
}

Vec2 FromWorld(Vec3 point, Ref<Camera> camera) { return camera ? camera->WorldToScreen(point) : point; }

std::optional<Vec3> ToWorld(const Node& node, Vec2 point, Ref<Camera> camera) {
    constexpr float kEdgeOn = 1e-6f;
    const Vec3 near = camera ? camera->ScreenToWorld({point, camera->nearPlane}) : Vec3(point, 0);
    const Vec3 ray = camera ? camera->ScreenToWorld({point, camera->farPlane}) - near : Vec3(0, 0, 1);
    const Vec3 normal = node.Forward();
    const float slope = glm::dot(normal, ray);
    // A ray that runs along the plane has no single meeting point, and the division below would
    // blow up.
    if (std::abs(slope) < kEdgeOn) return std::nullopt;
    const float along = glm::dot(normal, node.Position() - near) / slope;
    // Behind the near plane nothing is seen. An overlay's ray starts at z = 0, and nodes on either
    // side of it count: one at z = -5 gives -5.
    if (camera && along < 0) return std::nullopt;
    return near + ray * along;
}

std::optional<Vec2> ToLocal(const Node& node, Vec2 point, Ref<Camera> camera) {
    const auto world = ToWorld(node, point, camera);
    return world ? std::optional<Vec2>(node.ToLocal(*world)) : std::nullopt;
}

bool Contains(Node& node, Vec2 point, Ref<Camera> camera) {
    const Vec3 scale = node.WorldScale();
    const auto local = ToLocal(node, point, camera);
    // A node scaled to zero on either axis covers no area, so it contains no point.
    return local && scale.x != 0 && scale.y != 0 && node.Rect().Local().Contains(*local);
}

Rect BoundsOf(Node& node) {
    const Ref<Camera> camera = CameraOf(node);
    // Inside out at first, so that the first corner sets both ends.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec3& corner : node.Rect().WorldCorners()) {
        const Vec2 point = FromWorld(corner, camera);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

}  // namespace pw::ScreenSpace
