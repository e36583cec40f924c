#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/world/bounds.h"

namespace pw {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};  // without one, the vertex takes no shade
    Vec2 uv{0};
    Color color;
};

/// Triangles, three indices each, clockwise when seen from their front.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a flat triangle with vertices of its own, unless it has no area.
    void AddFacet(Vec3 a, Vec3 b, Vec3 c);

    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));

    /// Gives each vertex the mean normal of the triangles that meet at its position.
    void SmoothNormals();

    Bounds GetBounds() const;
};

/// A mesh is built, then shared and left as it is.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace pw
