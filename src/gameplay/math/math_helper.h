#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Camera;
class MeshRenderer;
class Node;
class Renderer;
class SkinnedMeshRenderer;

/// Small operations on vectors, trees of nodes and cameras.
namespace MathHelper {

inline float Dot3(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline float Dot3(Vec3 a, Vec4 b) { return glm::dot(a, Vec3(b)); }
inline Vec2 xz(Vec3 a) { return {a.x, a.z}; }
inline float DotXZ(Vec3 a, Vec3 b) { return glm::dot(xz(a), xz(b)); }
inline float XZSqrMagnitude(Vec3 a, Vec3 b) { return DotXZ(a - b, a - b); }
inline Vec3 Mul(Vec3 a, Vec3 b, float f = 1) { return a * b * f; }
inline Vec3 toVec3(Vec4 a) { return Vec3(a); }
inline Vec4 toVec4(Vec3 v, float a) { return {v, a}; }

/// "(x,y,z)".
std::string ToString2(Vec3 a);

Vec3 RotateY(Vec3 v, float radians);
bool isMirror(const Mat4& m);

/// The fraction is clamped to [0, 1].
template <class Vector>
Vector Lerp(const Vector& left, const Vector& right, float lerp) {
    return left + (right - left) * std::clamp(lerp, 0.f, 1.f);
}

// Put a whole tree on a layer, or its particle emitters on one of their own. With `bFileSkillIndicator`
// nothing changes. A layer that does not exist is a fault, and changes nothing either.
void SetLayer(Node& go, int layer, bool bFileSkillIndicator);
void SetLayer(Node& go, std::string_view layerName, bool bFileSkillIndicator);
void SetLayer(Node& go, int layer, int layerParticles, bool bFileSkillIndicator);
void SetLayer(Node& go, std::string_view layerName, std::string_view layerNameParticles,
              bool bFileSkillIndicator);
void SetLayerRecursively(Node& go, int layer, bool bFileSkillIndicator);
void SetLayerRecursively(Node& go, int layer, int layerParticles, bool bFileSkillIndicator);

// The first of its kind on the node or under it, depth first. A skinned mesh is no plain one.
Ref<Renderer> GetRendererInChildren(Node& go);
Ref<MeshRenderer> GetMeshRendererInChildren(Node& go);
Ref<SkinnedMeshRenderer> GetSkinnedMeshRendererInChildren(Node& go);

/// A path is looked up as it is; a plain name also deeper in the tree, where no child has it.
Ref<Node> FindSubObject(const Node& _targetObject, std::string_view _subObjectNamePath);

/// Shifts the view sideways: at 1 all of it lies left of the camera's axis, at -1 right of it.
void SetOffsetX(Camera& camera, float offsetX);

void SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top, float near,
                             float far);

/// Whether the point is inside the viewport, and further along the world's Z than the camera.
bool IsInCameraView(const Camera& cam, Vec3 worldPos);

}  // namespace MathHelper
}  // namespace pw
