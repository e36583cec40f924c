#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures/texture.h"

namespace pw {

/// A corner of a flat triangle. `uv` counts from the texture's top left.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Flat triangles, drawn in the order they were added and from both sides. Changing the texture, the
/// transform or the clip costs no draw call; changing the material does. A null texture is white.
class DrawList {
public:
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    /// From the coordinates of what is added next to the list's own space.
    void SetTransform(const Mat4& transform) { transform_ = transform; }

    /// What is added next is cut to this rectangle of the list's own space.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& Clip() const { return clip_; }

    /// Multiplies the colours of what is added next.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }

    /// Null is the ordinary look.
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    /// `rect` has +Y up; its top left shows the smallest corner of `uv`.
    void AddQuad(const TexturePtr& texture, const Rect& rect, const Rect& uv = kWholeTexture,
                 Color color = {});

    /// Three vertices to a triangle.
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices);
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const uint16_t> indices);

    /// Four vertices to a quad, in order round it.
    void AddQuads(const TexturePtr& texture, std::span<const DrawVertex> vertices);

    /// Drops the triangles and resets transform, clip, tint and material.
    void Clear();

    // The renderer's side.

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Texel color;
    };

    /// The triangles of one call.
    struct Run {
        TexturePtr texture;
        MaterialPtr material;
        size_t first = 0, count = 0;
    };

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    void Place(std::span<const DrawVertex> vertices);
    void AddTriangle(size_t a, size_t b, size_t c);
    void CloseRun(const TexturePtr& texture);

    Mat4 transform_{1};
    std::optional<Rect> clip_;
    Color tint_;
    MaterialPtr material_;
    std::vector<Vertex> placed_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace pw
