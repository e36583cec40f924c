#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/mesh.h"
#include "engine/world/model/outline.h"

/// White, flat-shaded solids round the Y axis. An outline's points are X and Z.
namespace pw::Shapes {

struct PrismStyle {
    float bevel = 0;   // of the edges round both ends
    Vec2 taper{1, 1};  // the size of the top as against the bottom
    Vec2 lean{0, 0};   // the shift of the top
};

/// Centred on its height.
Mesh Prism(const Outline& outline, float height, const PrismStyle& style = {});

/// Turns a profile of (radius, height) points, listed with the outside on their right.
Mesh Lathe(const std::vector<Vec2>& profile, int sides);

Mesh Sphere(float radius, int sides, int rings);
Mesh Torus(float radius, float thickness, int sides, int rings);

/// One face, looking up.
Mesh Sheet(const Outline& outline);

struct PillarStyle {
    float spread = 1.5f;   // the size of the foot as against the top
    float round = 0.3f;    // how far the foot goes from a rectangle to an ellipse
    float jitter = 0.05f;  // how far corners stray
    int columns = 3;       // facets across each side
    int rings = 8;         // and down it
    uint32_t seed = 1;
};

/// A faceted rock that hangs from a rectangular top at height 0.
Mesh Pillar(Vec2 top, float height, const PillarStyle& style);

/// Moves every corner by up to `distance` along each axis; facets that met still meet.
Mesh Jittered(const Mesh& mesh, float distance, uint32_t seed);

/// From -1 to 1 on each axis; the same for the same point and seed.
Vec3 Noise(Vec3 point, uint32_t seed);

}  // namespace pw::Shapes
