#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/material.h"

namespace pw {

/// A shader that is known by name: one of the engine's shadings, or a file under `shaders/`.
struct ShaderAsset {
    // The names under which the user interface asks for shadings.
    static constexpr std::string_view kDefaultGrey = "UI/Default_Grey", kGreyScale = "Unlit/UIGrayScale",
                                      kBlur = "Custom/UISimpleBlurEffect",
                                      kObjectView = "Framework/Vinta/Obj3D2UI";

    /// In any letter case; nothing where there is none.
    static std::optional<ShaderAsset> Find(std::string_view name);

    /// A material of that shader and name, like `base` in all else.
    MaterialPtr NewMaterial(Material base = {}) const;

    std::string name;
    Shading shading = Shading::Unlit;
    const Shader* source = nullptr;  // of a file
};

}  // namespace pw
