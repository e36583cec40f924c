/*
 * Turns a texture's red channel into a grid mesh. OnStart settles which texture to use, may darken
 * it, and hands the mesh from CreateMesh to the node's renderer. CreateMesh samples one height per
 * vertex through RedAt and only reads the component, so it can also be called with other grid
 * sizes.
 */
#include "gameplay/scenery/land/terrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/components/fields.h"

namespace pw {
namespace {

// Works in place, so whatever else uses the texture sees the change. It divides by the highest
// value and not by the range: reds from 0.2 to 0.8 become 0 to 0.75.
void Saturate(Texture& texture) {
    float lowest = 1, highest = 0;
    for (const Texel texel : texture.Texels()) {
        lowest = std::min(lowest, texel.Straight().r);
        highest = std::max(highest, texel.Straight().r);
    }
    // An all-black texture stays as it is, since the division below would be by zero.
    if (highest <= 0) return;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) {
            const float grey = (texture.Pixel(x, y).r - lowest) / highest;
            texture.SetPixel(x, y, {grey, grey, grey});
        }
}

/// Blends the four nearest texels as a shader does, so that the material's colours match the heights.
float RedAt(const Texture& texture, Vec2 uv) {
    // Texel centres lie at half coordinates: in a texture 4 wide, u = 0.5 gives 1.5, midway
    // between texels 1 and 2.
    const Vec2 at = uv * texture.Size() - 0.5f, share = glm::fract(at);
    // Floor and not a cast, because u = 0 gives -0.5 and must start at texel -1. Pixel is
    // therefore asked for coordinates outside the texture.
    const IVec2 first = glm::floor(at);
    const auto along = [&](int y) {
        return std::lerp(texture.Pixel(first.x, y).r, texture.Pixel(first.x + 1, y).r, share.x);
    };
    return std::lerp(along(first.y), along(first.y + 1), share.y);
}

}  // namespace

PW_COMPONENT(CreateMountainPlane);

MeshPtr CreateMountainPlane::CreateMesh(int cs, int rs) const {
    constexpr float kMostRepeats = 10'000;
    if (!noiseTex) throw std::invalid_argument("a terrain needs a height texture");
    // A grid has one more vertex than cells each way: 250 x 250 cells take 251 x 251 = 63,001
    // vertices. The 64-bit product cannot overflow.
    if (cs < 1 || rs < 1 || (int64_t(cs) + 1) * (int64_t(rs) + 1) > kMostVertices)
        throw std::invalid_argument(
            fmt::format("a terrain cannot have {} x {} cells: at least one, and at most {} vertices", cs, rs,
                        kMostVertices));
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(uvScale) <= kMostRepeats))
        throw std::invalid_argument("the terrain's uvScale is out of range");

    const auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row <= rs; ++row)
        for (int column = 0; column <= cs; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(cs, rs) * uvScale;
            mesh->vertices.push_back(
                {.position = {xz_gaps * column, RedAt(*noiseTex, uv) * height_scale, xz_gaps * row},
                 .uv = uv});
        }
    for (int row = 0; row < rs; ++row)
        for (int column = 0; column < cs; ++column) {
            // Vertices lie row by row, cs + 1 to a row. With 250 columns, the cell at row 1,
            // column 0 has near = 251 and far = 502.
            const uint32_t near = row * (cs + 1) + column, far = near + cs + 1;
            // Both triangles wind the same way, so with a positive xz_gaps their normals point to
            // +Y on flat ground.
            mesh->indices.insert(mesh->indices.end(), {far, far + 1, near, far + 1, near + 1, near});
        }
    mesh->SmoothNormals();
    return mesh;
}

void CreateMountainPlane::Describe(Fields& fields) {
    fields("mat", mat);
    fields("cols", cols);
    fields("rows", rows);
    fields("uvScale", uvScale);
    fields("xz_gaps", xz_gaps);
    fields("height_scale", height_scale);
    fields("noiseTex", noiseTex);
    fields("brightnessSaturate", brightnessSaturate);
}

void CreateMountainPlane::OnStart() {
    if (!noiseTex && mat && mat->textures.contains("_NoiseTex")) noiseTex = mat->textures["_NoiseTex"];
    // Must come before CreateMesh, which reads its heights from the same texture.
    if (brightnessSaturate && noiseTex) Saturate(*noiseTex);
    mr = GetNode().GetOrAdd<MeshRenderer>();
    mr->sharedMaterial = mat;
    mr->SetMesh(CreateMesh(cols, rows));
}

}  // namespace pw
