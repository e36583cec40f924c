/*
 * Forwards short names to the engine's templates and clips or to the asset system, adding the
 * folder and ending each kind needs. Picture sheets are also remembered by name in `spriteDates`.
 */
#include "assets/resource_manager.h"

#include <fmt/format.h>

#include "assets/atlases/atlas.h"
#include "assets/loading/asset_system.h"
#include "engine/content/templates.h"

namespace pw {

AudioClip ResourceManager::GetAudioTones(std::string_view name) {
    return AudioClip::Load(fmt::format("{}{}", AudioTonesPath, name));
}

Ref<Node> ResourceManager::Load(std::string_view path, Ref<Node> parent, bool instantiate) {
    // `parent` matters only for an instance; otherwise it is ignored.
    return instantiate ? Templates::Instantiate(path, parent) : Templates::Load(path);
}

Ref<Node> ResourceManager::LoadResourcesUI(std::string_view path, enResType) {
    return Templates::Instantiate(path);
}

Ref<Node> ResourceManager::LoadAssetBundleUI(std::string_view path, enResType) {
    const Ref<Node> prototype = ABSystem::ui().GetGameObject(AbTag::Global, path);
    // The prototype belongs to the cached asset, so the caller gets a copy it can change freely.
    return prototype ? prototype->Clone() : nullptr;
}

Sprite ResourceManager::GetUITexture(std::string_view name) {
    return ABSystem::ui().GetUITexture(AbTag::Global, fmt::format("{}{}.png", UITexturePath, name));
}

Sprite ResourceManager::GetUISprite(std::string_view name) { return ABSystem::ui().GetAtlasSprite(name); }

Sprite ResourceManager::GetUIAtlas(std::string_view atlas, std::string_view sprite) {
    // A reference into the map, so the assignment below fills the entry. If the sheet is not found
    // the entry stays null, and the next call tries again.
    Ref<AbAtlas>& sheet = spriteDates[std::string(atlas)];
    if (!sheet) {
        const std::string path = fmt::format("assets/bundle/tujiPrefeb/{}.prefab", atlas);
        if (const Ref<Node> prototype = ABSystem::ui().GetGameObject(AbTag::Global, path))
            sheet = prototype->Get<AbAtlas>();
    }
    return sheet ? sheet->GetSprite(fmt::format("{}.png", sprite)) : Sprite();
}

}  // namespace pw
