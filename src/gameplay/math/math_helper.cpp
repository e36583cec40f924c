/*
 * Gathers helpers for vectors, node trees and cameras. The layer calls all end in the last
 * SetLayerRecursively overload, the one that checks and writes; names are turned into numbers on
 * the way. SetOffsetX computes a window on the near plane and leaves the matrix to
 * SetPerspectiveOffCenter.
 */
#include "gameplay/math/math_helper.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/faults.h"
#include "engine/graphics/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/world/particle_emitter.h"
#include "engine/world/renderers/skinned_mesh_renderer.h"

namespace pw::MathHelper {

std::string ToString2(Vec3 a) { return fmt::format("({},{},{})", a.x, a.y, a.z); }

Vec3 RotateY(Vec3 v, float radians) {
    const float sin = std::sin(radians), cos = std::cos(radians);
    return {v.x * cos + v.z * sin, v.y, v.z * cos - v.x * sin};
}

// The sign tells whether an odd number of axes is flipped: scale (-1, 1, 1) is a mirror, while
// (-1, -1, 1) is just a half turn. The cut to 3 x 3 leaves out the translation.
bool isMirror(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

void SetLayer(Node& go, int layer, bool bFileSkillIndicator) {
    SetLayerRecursively(go, layer, bFileSkillIndicator);
}

void SetLayer(Node& go, std::string_view layerName, bool bFileSkillIndicator) {
    SetLayerRecursively(go, LayerNumber(layerName), bFileSkillIndicator);
}

void SetLayer(Node& go, int layer, int layerParticles, bool bFileSkillIndicator) {
    SetLayerRecursively(go, layer, layerParticles, bFileSkillIndicator);
}

void SetLayer(Node& go, std::string_view layerName, std::string_view layerNameParticles,
              bool bFileSkillIndicator) {
    SetLayerRecursively(go, LayerNumber(layerName), LayerNumber(layerNameParticles), bFileSkillIndicator);
}

void SetLayerRecursively(Node& go, int layer, bool bFileSkillIndicator) {
    SetLayerRecursively(go, layer, layer, bFileSkillIndicator);
}

void SetLayerRecursively(Node& go, int layer, int layerParticles, bool bFileSkillIndicator) {
    if (bFileSkillIndicator) return;
    // Both layers are checked before the first node is touched, so a bad one cannot leave the tree
    // half changed.
    if (!IsLayer(layer) || !IsLayer(layerParticles))
        return Faults::Report("asset", "no such layer for " + go.Path());
    go.ForEachInTree(
        [&](Node& node) { node.SetLayer(node.Query<ParticleEmitter>() ? layerParticles : layer); });
}

Ref<Renderer> GetRendererInChildren(Node& go) { return go.GetInTree<Renderer>(); }

Ref<MeshRenderer> GetMeshRendererInChildren(Node& go) {
    for (const Ref<MeshRenderer>& renderer : go.GetAllInTree<MeshRenderer>())
        if (!renderer.As<SkinnedMeshRenderer>()) return renderer;
    return nullptr;
}

Ref<SkinnedMeshRenderer> GetSkinnedMeshRendererInChildren(Node& go) {
    return go.GetInTree<SkinnedMeshRenderer>();
}

Ref<Node> FindSubObject(const Node& _targetObject, std::string_view _subObjectNamePath) {
    Ref<Node> found = _targetObject.Find(_subObjectNamePath);
    // A path ends here, found or not. For a plain name the children are searched in order, so a
    // deep match under the first child beats a shallower one under the second.
    if (_subObjectNamePath.find('/') != _subObjectNamePath.npos) return found;
    for (int i = 0; !found && i < _targetObject.ChildCount(); ++i)
        found = FindSubObject(_targetObject.ChildAt(i), _subObjectNamePath);
    return found;
}

void SetOffsetX(Camera& camera, float offsetX) {
    const float height = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) * camera.nearPlane;
    const float width = height * camera.Aspect();
    // The window keeps its width and only slides: at 0 `right` is half the width, at 1 it is 0 and
    // the left side is at -width, at -1 it is the full width and the left side is at 0.
    const float right = (1 - std::clamp(offsetX, -1.f, 1.f)) * width / 2;
    SetPerspectiveOffCenter(camera, right - width, right, -height / 2, height / 2, camera.nearPlane,
                            camera.farPlane);
}

void SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top, float near,
                             float far) {
    camera.customProjection = glm::frustumRH_NO(left, right, bottom, top, near, far);
}

bool IsInCameraView(const Camera& cam, Vec3 worldPos) {
    // A point behind a perspective camera can still project into the 0 to 1 square, hence this
    // test before the projection.
    if (worldPos.z <= cam.GetNode().Position().z) return false;
    const Vec3 point = cam.WorldToViewport(worldPos);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace pw::MathHelper
