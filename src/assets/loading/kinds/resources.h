#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/named_enum.h"

namespace pw {

/// The kinds of asset. A kind's name is part of every asset key.
PW_ENUM(enResType, eInvalid, eObject, ePrefab, eAudio, eText, eTexture2D, eSprite, eFont, eScriptableObject,
        eAtlas, eScene, eShader, eMaterial, eMax);

/// A file's bytes, shared; null where there is no such file.
using TextAsset = std::shared_ptr<const std::string>;

/// A loaded asset, or nothing. By kind it holds a `Ref<Node>`, `AudioClip`, `TextAsset`, `TexturePtr`,
/// `Sprite`, `FontFamily`, `Json`, `ShaderAsset` or `MaterialPtr`.
using AssetObject = std::any;

/// The assets that ship with the game, by a path without ending in any letter case.
namespace Resources {

/// Throws `std::out_of_range` for what is not a kind of asset.
void RequireKind(enResType kind);

/// Nothing, with a fault, where there is none of that kind.
AssetObject Load(enResType kind, std::string_view path);

TextAsset LoadText(std::string_view path);

}  // namespace Resources
}  // namespace pw
