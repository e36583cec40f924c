/*
 * Converts points between the world, the viewport and screen pixels, and builds the matrices for
 * drawing. The screen conversions go through the viewport ones, and both directions share ViewSize
 * and AxisPoint, so they undo each other; z stays the distance along the camera's axis throughout.
 * Enabling and disabling a camera keeps a per-run list, from which Main and All pick.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/lifetime/per_run.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

struct EnabledCameras : std::vector<Ref<Camera>> {};

Vec2 ViewSize(const Camera& camera, float distance) {
    // The diagonal holds 2 * distance / size, so dividing by it gives the size back: an entry of 2
    // at distance 10 spans 10 units.
    if (const auto& custom = camera.customProjection)
        return 2 * distance / Vec2((*custom)[0][0], (*custom)[1][1]);
    return camera.ViewHeight(distance) * Vec2(camera.Aspect(), 1);
}

/// Where the camera's axis meets the viewport.
Vec2 AxisPoint(const Camera& camera) {
    // An off-centre projection keeps its shift in the third column: 0.2 there puts the axis at
    // 0.4, and 0 puts it in the middle.
    return camera.customProjection ? (1.f - Vec2((*camera.customProjection)[2])) / 2.f : Vec2(0.5f);
}

}  // namespace

PW_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : PerRun<EnabledCameras>())
        if (camera->GetNode().Tag() == "MainCamera") return camera;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all = PerRun<EnabledCameras>();
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return all;
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? target->Size() : Vec2(Screen::Size());
    // Rounds the edges, not the size, so viewports that share an edge share it in pixels too: the
    // halves of 101 pixels become 0 to 51 and 51 to 101.
    return Rect::Between(glm::round(viewport.Min() * size), glm::round(viewport.Max() * size));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Empty() ? 1 : pixels.width / pixels.height;
}

float Camera::ViewHeight(float distance) const {
    // The orthographic size is half the height and ignores the distance; a field of view of 90
    // degrees at distance 10 gives 20.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

// A camera's scale does not change what it sees.
Mat4 Camera::ViewMatrix() const {
    Mat4 view = glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
    // The fourth column is still (0, 0, 0, 1) here, so the product is the negated position,
    // rotated into the camera's axes.
    view[3] = view * Vec4(-GetNode().Position(), 1);
    return view;
}

Mat4 Camera::ProjectionMatrix() const {
    if (customProjection) {
        Mat4 projection = *customProjection;
        // A custom projection looks down -z, while the view matrix has +z ahead; negating this
        // column flips the z it takes.
        projection[2] = -projection[2];
        return projection;
    }
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
    const Vec2 half = ViewSize(*this, 0) / 2.f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), point);
    const Vec2 size = ViewSize(*this, seen.z);
    // In perspective the view has no size in the camera's own plane, so x and y become 0 there
    // instead of being divided by zero.
    return {size.y == 0 ? Vec2(0) : Vec2(seen) / size + AxisPoint(*this), seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // In an orthographic view 20 units wide, a viewport x of 1 lies 10 units to the right of the
    // centre.
    const Vec3 seen((Vec2(point) - AxisPoint(*this)) * ViewSize(*this, point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(share) * pixels.Size(), share.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect pixels = PixelRect();
    // At least 1, so that an empty rectangle does not divide by zero.
    return ViewportToWorld({(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.f), point.z});
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic);
    fields("size", orthographicSize);
    fields("fov", fieldOfView);
    fields("near", nearPlane);
    fields("far", farPlane);
    fields("depth", depth);
    fields("layers", cullingMask);
    fields("clear", clear);
    fields("background", background);
    fields("viewport", viewport);
}

void Camera::OnEnable() { PerRun<EnabledCameras>().push_back(this); }

void Camera::OnDisable() { std::erase(PerRun<EnabledCameras>(), Ref<Camera>(this)); }

void ParseField(std::string_view text, LayerMask& mask) {
    constexpr unsigned kLayers = 32;
    const bool inverted = text.starts_with('!');
    mask = 0;
    // The words 0 and 3 give 1 + 8 = 9. A leading ! is skipped here and flips the whole mask at
    // the end.
    for (const std::string_view word : Words(text.substr(inverted))) {
        const auto layer = ParseNumber<unsigned>(word);
        // Has to come before the shift, which is undefined for 32 and more.
        if (!layer || *layer >= kLayers) ThrowBadField(text, "a list of layers from 0 to 31");
        mask = mask | 1u << *layer;
    }
    if (inverted) mask = ~mask;
}

}  // namespace pw
