/*
 * Resolves a shader name to an engine shading or a shader file, and builds materials from the
 * result. `Find` tries the shadings' own names, then the table of other names, then the files, so
 * a file cannot replace a built-in name.
 */
#include "assets/loading/kinds/shader_asset.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/graphics/effects/shader.h"

namespace pw {
namespace {

constexpr std::pair<std::string_view, Shading> kOtherNames[] = {{ShaderAsset::kDefaultGrey, Shading::Grey},
                                                                {ShaderAsset::kGreyScale, Shading::Grey},
                                                                {ShaderAsset::kBlur, Shading::Blur},
                                                                {ShaderAsset::kObjectView, Shading::Unlit}};

}  // namespace

std::optional<ShaderAsset> ShaderAsset::Find(std::string_view name) {
    for (const Shading shading : EnumValues<Shading>())
        if (EqualIgnoringCase(EnumName(shading), name)) return ShaderAsset{EnumName(shading), shading};
    // The result takes the table's spelling: "ui/default_grey" gives the name "UI/Default_Grey"
    // with `Shading::Grey`.
    for (const auto& [known, shading] : kOtherNames)
        if (EqualIgnoringCase(known, name)) return ShaderAsset{std::string(known), shading};
    if (!Content::Exists(fmt::format("shaders/{}.glsl", name))) return std::nullopt;
    const Shader& file = Shader::Load(name);
    // `shading` keeps its default, `Unlit`. `source` does not own the shader, which must outlive
    // this value and the materials made from it.
    return ShaderAsset{.name = file.name, .source = &file};
}

// `base` is a copy, so the caller's material stays unchanged. Its shader is overwritten too, with
// null for a built-in shading.
MaterialPtr ShaderAsset::NewMaterial(Material base) const {
    base.name = name;
    base.shading = shading;
    base.shader = source;
    return std::make_shared<Material>(std::move(base));
}

}  // namespace pw
