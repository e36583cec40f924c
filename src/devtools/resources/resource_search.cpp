/*
 * Finds loaded objects by kind and by a regular expression on their names. AllLoaded joins the
 * engine's list with the data objects in the asset cache, and FindLoaded then drops what does not
 * fit. FindShaders builds on that and sorts by size.
 */
#include "devtools/resources/resource_search.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "assets/loading/asset_system.h"
#include "engine/data/json.h"
#include "engine/text/locale/pattern.h"

namespace pw {
namespace {

std::optional<LoadedKind> EngineKindOf(enResType kind) {
    switch (kind) {
        case enResType::ePrefab: return LoadedKind::Template;
        case enResType::eAudio: return LoadedKind::Sound;
        case enResType::eText: return LoadedKind::Text;
        case enResType::eTexture2D: return LoadedKind::Texture;
        case enResType::eSprite: return LoadedKind::Sprite;
        case enResType::eFont: return LoadedKind::Font;
        case enResType::eScriptableObject: return LoadedKind::Data;
        case enResType::eShader: return LoadedKind::Shader;
        default: return std::nullopt;
    }
}

/// Data objects are values, which only their asset handles hold; they count as large as their text.
std::vector<LoadedObject> AllLoaded() {
    std::vector<LoadedObject> objects = LoadedObjects::List();
    // Assets without a data object give null and are passed over. The size requires writing each
    // object out as text, so the cost of a search grows with the data loaded.
    for (const auto& [key, asset] : ABSystem::ui().bundle.assetCache)
        if (const Json* data = asset->resScriptableObject())
            objects.push_back({LoadedKind::Data, asset->assetName(), std::ssize(data->Dump())});
    return objects;
}

}  // namespace

std::vector<LoadedObject> FindLoaded(enResType kind, std::string_view filter) {
    // An empty filter becomes an expression that matches at the start of any name, so nothing is
    // dropped by name.
    const Pattern pattern(filter.empty() ? "^" : filter);
    if (!pattern.Valid()) throw std::invalid_argument(pattern.Error());
    const std::optional<LoadedKind> wanted = EngineKindOf(kind);
    std::vector<LoadedObject> objects = AllLoaded();
    std::erase_if(objects, [&](const LoadedObject& object) {
        return (wanted && object.kind != *wanted) || !pattern.Search(object.name);
    });
    return objects;
}

std::vector<LoadedObject> FindShaders(std::string_view filter) {
    std::vector<LoadedObject> shaders = FindLoaded(enResType::eShader, filter);
    // Sizes 100, 300, 100 come out as 300, 100, 100. For equal sizes Compare gives 1 both ways, so
    // neither goes before the other and the stable sort keeps their order.
    std::ranges::stable_sort(shaders, [](const LoadedObject& a, const LoadedObject& b) {
        return SizeCmp::Compare(a.bytes, b.bytes) < 0;
    });
    return shaders;
}

}  // namespace pw
