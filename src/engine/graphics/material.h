#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"
#include "engine/graphics/pictures/texture.h"

namespace pw {

struct Shader;

/// How a surface is coloured. In a draw list, Lit is the same as Unlit.
PW_ENUM(Shading, Lit, Unlit, Grey, Blur);

/// How a surface covers what is behind it. In a draw list, Opaque is the same as Alpha.
PW_ENUM(Blending, Opaque, Alpha, Additive);

/// The look of a mesh, or a special look for the triangles of a draw list.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Color color;
    bool fog = true;

    /// The main texture ("_MainTex") of a mesh, laid on `tiling` times and shifted by `offset`.
    TexturePtr texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};

    /// Colours the pixels in place of the plain texture.
    const Shader* shader = nullptr;

    /// Further named values, for the shaders and effects that know them.
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, TexturePtr, std::less<>> textures;

    /// The file `materials/<path>.xml`, shared by all who load it. Throws when it is missing or bad.
    static std::shared_ptr<Material> Load(std::string_view path);

    float Number(std::string_view key, float otherwise = 0) const {
        const auto found = numbers.find(key);
        return found == numbers.end() ? otherwise : found->second;
    }
    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// Reads a material's path from a template. An empty text means none.
void ParseField(std::string_view text, MaterialPtr& material);

}  // namespace pw
