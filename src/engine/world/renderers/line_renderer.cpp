/*
 * Builds a band that faces the camera from a row of points. Draw() walks the points, EdgeAt() cuts
 * across the band at each, and AddStretch() fills the space between two cuts. The subclasses
 * supply the points: a line from its fixed list, a trail from marks that OnLateFrame() leaves
 * behind the node.
 */
#include "engine/world/renderers/line_renderer.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

/// Lays the flat triangle (0, 0), (1, 0), (0, 1) on three points in space.
Mat4 Onto(Vec3 origin, Vec3 x, Vec3 y) {
    // The columns carry (1, 0) to origin + (x - origin) = x, and (0, 1) likewise to y.
    return {Vec4(x - origin, 0), Vec4(y - origin, 0), Vec4(0), Vec4(origin, 1)};
}

}  // namespace

PW_COMPONENT(LineRenderer);
PW_COMPONENT(TrailRenderer);

Bounds RibbonRenderer::WorldBounds() const {
    // Half the greater width, added on every axis, covers the band however the camera turns it.
    const float reach = std::max(startWidth, endWidth) / 2;
    Bounds bounds;
    for (int i = 0; i < PointCount(); ++i) {
        bounds.Include(WorldPoint(i) - reach);
        bounds.Include(WorldPoint(i) + reach);
    }
    return bounds;
}

void RibbonRenderer::Draw(DrawList& list, const Camera* camera) {
    // EdgeAt() divides by the point count less one, so a single point must not get there.
    if (PointCount() < 2) return;
    Prepare(list);
    const Vec3 view = camera->GetNode().Forward();
    Edge from = EdgeAt(0, view);
    for (int i = 1; i < PointCount(); ++i) {
        const Edge to = EdgeAt(i, view);
        AddStretch(list, std::exchange(from, to), to);
    }
}

RibbonRenderer::Edge RibbonRenderer::EdgeAt(int index, Vec3 viewDirection) const {
    const int last = PointCount() - 1;
    const float along = float(index) / last;

    // A trail's newest point may lie on its node, and so give no heading by itself.
    Vec3 across(0);
    for (int reach = 1; reach <= 2 && across == Vec3(0); ++reach)
        across =
            glm::cross(WorldPoint(std::min(index + reach, last)) - WorldPoint(std::max(index - reach, 0)),
                       viewDirection);
    // Half the width on each side: going from 1 to 0 over five points, the second has along 0.25
    // and so 0.375. Without a heading the cut stays a mere point.
    if (const float length = glm::length(across); length > 0)
        across *= glm::mix(startWidth, endWidth, along) / 2 / length;
    return {WorldPoint(index) - across, WorldPoint(index) + across, along};
}

void RibbonRenderer::AddStretch(DrawList& list, const Edge& from, const Edge& to) const {
    const auto add = [&](const Edge& base, const Edge& tip, Vec3 tipPoint, float tipSide) {
        const Color baseColor = Lerp(startColor, endColor, base.along);
        const DrawVertex corners[] = {{{0, 0}, {base.along, 0}, baseColor},
                                      {{1, 0}, {base.along, 1}, baseColor},
                                      {{0, 1}, {tip.along, tipSide}, Lerp(startColor, endColor, tip.along)}};
        list.SetTransform(Onto(base.left, base.right, tipPoint));
        list.AddTriangles(sprite.GetTexture(), corners);
    };
    // The two triangles share the diagonal between from.right and to.left.
    add(from, to, to.left, 0);
    add(to, from, from.right, 1);
}

void RibbonRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("start-width", startWidth);
    fields("end-width", endWidth);
    fields("start-color", startColor);
    fields("end-color", endColor);
    fields("sprite", sprite);
}

Vec3 LineRenderer::WorldPoint(int index) const {
    return TransformPoint(GetNode().DrawMatrix(), points[index]);
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("points", points);
}

Vec3 TrailRenderer::WorldPoint(int index) const {
    // Index 0 is the node itself, then the marks follow from newest to oldest: of three, index 1
    // is way_[2] and index 3 is way_[0].
    return index == 0 ? Vec3(GetNode().DrawMatrix()[3]) : way_[way_.size() - index].position;
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise the band would stretch from the old place to the new one when shown again.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    std::erase_if(way_, [this](const Mark& mark) { return mark.time + lifetime < Time::Now(); });
    const Vec3 here = WorldPoint(0);
    if (way_.empty() || glm::distance(here, way_.back().position) >= step)
        way_.push_back({here, Time::Now()});
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("lifetime", lifetime);
    fields("step", step);
}

}  // namespace pw
