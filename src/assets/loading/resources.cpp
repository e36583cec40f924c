/*
 * Finds built-in assets by kind and path and returns them in a `std::any`. `Load` validates the
 * kind, lets `Find` choose the finder inside `Guarded`, and turns an empty result into a fault.
 * Fonts and shaders are matched against enum names, materials are made from a shading, and the
 * rest come from content files or the engine's loaders.
 */
#include "assets/loading/resources.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/base/faults.h"
#include "engine/base/loaded_objects.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/data/json.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text_format.h"

namespace pw::Resources {
namespace {

using enum enResType;

// Keeps `has_value()` equal to "found": a `std::any` holding a null handle would count as having a
// value.
template <class Handle>
AssetObject UnlessEmpty(Handle handle) {
    return handle ? AssetObject(std::move(handle)) : AssetObject();
}

TextAsset FindText(std::string_view path) {
    // The first ending that can be read wins, so `a.bytes` hides `a.txt` and `a.json`. The path is
    // tried unchanged last.
    for (const char* ending : {".bytes", ".txt", ".json", ""})
        if (auto bytes = Content::Read(std::string(path) + ending)) {
            // The bytes are moved into the shared string, and the conversion to `TextAsset` here
            // fixes the type that `LoadText` later casts to.
            const TextAsset text = std::make_shared<std::string>(std::move(*bytes));
            LoadedObjects::Note(text, {LoadedKind::Text, std::string(path), std::ssize(*text)});
            return text;
        }
    return nullptr;
}

/// Fonts and shaders are part of the engine, and known by name.
template <NamedEnum E>
AssetObject FindNamed(std::string_view name) {
    for (const E value : EnumValues<E>())
        if (EqualIgnoringCase(EnumName(value), name)) return value;
    return {};
}

/// Each shader comes with a plain material of its name.
AssetObject FindMaterial(std::string_view name) {
    const AssetObject shader = FindNamed<Shading>(name);
    // The pointer form of `any_cast` gives null for an empty object, where the value form would
    // throw. An unknown shader name therefore yields no material.
    const Shading* shading = std::any_cast<Shading>(&shader);
    return shading ? std::make_shared<Material>(Material{EnumName(*shading), *shading}) : AssetObject();
}

AssetObject FindDataObject(std::string_view path) {
    const auto text = Content::Read(std::string(path) + ".json");
    return text ? Json::Parse(*text) : AssetObject();
}

// Declared ahead because `Find` and `FindAnyKind` call each other.
AssetObject Find(enResType kind, std::string_view path);

AssetObject FindAnyKind(std::string_view path) {
    // The order settles paths shared between kinds: a prefab comes before a sprite, a clip or a
    // text. None of these four reaches the default case of `Find`, so the calls cannot loop.
    for (const enResType kind : {ePrefab, eSprite, eAudio, eText})
        if (AssetObject object = Find(kind, path); object.has_value()) return object;
    return {};
}

AssetObject Find(enResType kind, std::string_view path) {
    switch (kind) {
        case ePrefab: return Templates::Exists(path) ? UnlessEmpty(Templates::Load(path)) : AssetObject();
        case eAudio: return UnlessEmpty(AudioClip::Find(path));
        case eText: return UnlessEmpty(FindText(path));
        // There is no separate texture lookup; the texture is taken from the sprite at the path.
        case eTexture2D: return UnlessEmpty(Sprite::Find(path).GetTexture());
        case eSprite: return UnlessEmpty(Sprite::Find(path));
        case eFont: return FindNamed<FontFamily>(path);
        case eScriptableObject: return FindDataObject(path);
        case eShader: return FindNamed<Shading>(path);
        case eMaterial: return FindMaterial(path);
        default: return FindAnyKind(path);
    }
}

}  // namespace

void RequireKind(enResType kind) {
    if (kind <= eInvalid || kind >= eMax) throw std::out_of_range(EnumName(kind) + " is not a kind of asset");
}

AssetObject Load(enResType kind, std::string_view path) {
    // Checked outside `Guarded`, so a bad kind throws to the caller instead of being handled as an
    // unreadable asset.
    RequireKind(kind);
    AssetObject object;
    const bool readable = Guarded(path, [&] { object = Find(kind, path); });
    // The fault is for a search that ran through and found nothing; a false result from `Guarded`
    // adds none here.
    if (readable && !object.has_value())
        Faults::Report("asset", fmt::format("no {} at {}", EnumName(kind), path));
    return object;
}

TextAsset LoadText(std::string_view path) {
    const AssetObject object = Load(eText, path);
    // A miss becomes a null pointer, because casting an empty object by value would throw
    // `std::bad_any_cast`.
    return object.has_value() ? std::any_cast<TextAsset>(object) : nullptr;
}

}  // namespace pw::Resources
