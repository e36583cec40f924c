/*
 * Looks up an asset by kind and path and hands it back type-erased in a `std::any`, empty where
 * nothing was found. `Load` checks the kind, runs `Find` under `Guarded`, and reports a fault for
 * an empty result. `Find` picks one finder per kind, and kinds without their own finder are probed
 * as several others in turn. The finders signal a miss by an empty object, so a null handle must
 * not be wrapped as it is.
 */
#include "assets/loading/kinds/resources.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assets/loading/kinds/shader_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/faults.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/data/json.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/text/shaping/text_format.h"

namespace pw::Resources {
namespace {

using enum enResType;

// A null handle stored in a `std::any` would still make `has_value()` true, and `Load` and
// `FindAnyKind` would take the miss for a find.
template <class Handle>
AssetObject UnlessEmpty(Handle handle) {
    return handle ? AssetObject(std::move(handle)) : AssetObject();
}

TextAsset FindText(std::string_view path) {
    // The order decides between files that differ only in ending: with `a.txt` and `a.json`
    // present, "a" gives `a.txt`. The last, empty ending lets a path that already carries its
    // ending match.
    for (const char* ending : {".bytes", ".txt", ".json", ""})
        if (auto bytes = Content::Read(std::string(path) + ending)) {
            const TextAsset text = std::make_shared<std::string>(std::move(*bytes));
            // Noted under the path as asked for, without the ending that matched.
            LoadedObjects::Note(text, {LoadedKind::Text, std::string(path), std::ssize(*text)});
            return text;
        }
    return nullptr;
}

/// Fonts are part of the engine, and known by name.
AssetObject FindFont(std::string_view name) {
    for (const FontFamily family : EnumValues<FontFamily>())
        if (EqualIgnoringCase(EnumName(family), name)) return family;
    return {};
}

AssetObject FindShader(std::string_view name) {
    const std::optional<ShaderAsset> shader = ShaderAsset::Find(name);
    return shader ? *shader : AssetObject();
}

/// A material file, or else the plain material that comes with each shader.
AssetObject FindMaterial(std::string_view name) {
    // The file comes first, so it replaces the plain material of a shader with the same name.
    if (Content::Exists(fmt::format("materials/{}.xml", name))) return Material::Load(name);
    const std::optional<ShaderAsset> shader = ShaderAsset::Find(name);
    return shader ? shader->NewMaterial() : AssetObject();
}

AssetObject FindDataObject(std::string_view path) {
    const auto text = Content::Read(std::string(path) + ".json");
    return text ? Json::Parse(*text) : AssetObject();
}

AssetObject Find(enResType kind, std::string_view path);

AssetObject FindAnyKind(std::string_view path) {
    // Each of these kinds has its own case in `Find`, so the recursion ends after one level. A
    // path shared by a sprite and a clip gives the sprite.
    for (const enResType kind : {ePrefab, eSprite, eAudio, eText})
        if (AssetObject object = Find(kind, path); object.has_value()) return object;
    return {};
}

AssetObject Find(enResType kind, std::string_view path) {
    switch (kind) {
        case ePrefab: return Templates::Exists(path) ? UnlessEmpty(Templates::Load(path)) : AssetObject();
        case eAudio: return UnlessEmpty(AudioClip::Find(path));
        case eText: return UnlessEmpty(FindText(path));
        case eTexture2D: return UnlessEmpty(Sprite::Find(path).GetTexture());
        case eSprite: return UnlessEmpty(Sprite::Find(path));
        case eFont: return FindFont(path);
        case eScriptableObject: return FindDataObject(path);
        case eShader: return FindShader(path);
        case eMaterial: return FindMaterial(path);
        // `eObject`, `eAtlas` and `eScene` end up here.
        default: return FindAnyKind(path);
    }
}

}  // namespace

void RequireKind(enResType kind) {
    // Both ends are excluded, since `eInvalid` and `eMax` only mark the limits of the range.
    if (kind <= eInvalid || kind >= eMax) throw std::out_of_range(EnumName(kind) + " is not a kind of asset");
}

AssetObject Load(enResType kind, std::string_view path) {
    RequireKind(kind);
    AssetObject object;
    const bool readable = Guarded(path, [&] { object = Find(kind, path); });
    // When `Guarded` gives false, no second fault is added, and the caller gets whatever `object`
    // holds, which is empty unless `Find` completed.
    if (readable && !object.has_value())
        Faults::Report("asset", fmt::format("no {} at {}", EnumName(kind), path));
    return object;
}

TextAsset LoadText(std::string_view path) {
    const AssetObject object = Load(eText, path);
    // `any_cast` needs the exact type. It fits because `FindText` returns a `TextAsset`, not a
    // pointer to a mutable string.
    return object.has_value() ? std::any_cast<TextAsset>(object) : nullptr;
}

}  // namespace pw::Resources
