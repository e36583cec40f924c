/*
 * Builds triangle meshes by adding flat facets, appending whole meshes moved by a matrix, and
 * averaging normals. Indices refer to the mesh's own vertices, so appended ones are shifted by the
 * number already there. A normal that cannot be worked out becomes zero instead of not-a-number.
 */
#include "engine/world/mesh.h"

#include <algorithm>
#include <array>
#include <map>

namespace pw {
namespace {

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

Vec3 FacetNormal(Vec3 a, Vec3 b, Vec3 c) { return UnitOrZero(glm::cross(b - a, c - a)); }

}  // namespace

void Mesh::AddFacet(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = FacetNormal(a, b, c);
    if (normal == Vec3(0)) return;
    for (const Vec3& corner : {a, b, c}) {
        indices.push_back(uint32_t(vertices.size()));
        vertices.push_back({corner, normal});
    }
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const auto first = uint32_t(vertices.size());
    if (matrix == Mat4(1)) {
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        indices.insert(indices.end(), other.indices.begin(), other.indices.end());
        // With 10 vertices already present, an appended index 2 becomes 12.
        for (auto index = indices.end() - std::ssize(other.indices); index != indices.end(); ++index)
            *index += first;
        return;
    }
    // The inverse transpose keeps normals square to their surface under uneven scaling. It needs a
    // matrix that can be inverted, so no scale may be zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // Reserving just what is needed would move all the vertices at each small append; at least
    // doubling the room keeps that rare.
    if (const size_t needed = vertices.size() + other.vertices.size(); needed > vertices.capacity())
        vertices.reserve(std::max(needed, 2 * vertices.capacity()));
    for (const MeshVertex& vertex : other.vertices)
        vertices.push_back({TransformPoint(matrix, vertex.position), UnitOrZero(forNormals * vertex.normal),
                            vertex.uv, vertex.color});

    // Mirroring reverses the winding, so the last two indices swap to keep the front in front: 0,
    // 1, 2 become 0, 2, 1.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + 1 + mirrored],
                                       first + other.indices[i + 2 - mirrored]});
}

void Mesh::SmoothNormals() {
    // Keyed by exact position: separate vertices at one place share a sum, while those a hair
    // apart do not. Triangles count alike whatever their area.
    std::map<std::array<float, 3>, Vec3> sums;
    const auto sumAt = [&](Vec3 at) -> Vec3& { return sums[{at.x, at.y, at.z}]; };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices.at(indices[i]).position, b = vertices.at(indices[i + 1]).position,
                   c = vertices.at(indices[i + 2]).position;
        for (const Vec3& corner : {a, b, c}) sumAt(corner) += FacetNormal(a, b, c);
    }
    // A position that no triangle uses gets a new sum of zero here, and so loses its normal.
    for (MeshVertex& vertex : vertices) vertex.normal = UnitOrZero(sumAt(vertex.position));
}

Bounds Mesh::GetBounds() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace pw
