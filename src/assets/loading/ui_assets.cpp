/*
 * Loads interface prefabs and pictures at once through the `bundle` context, and gives an empty
 * result when that returns no asset handle.
 */
#include "assets/loading/ui_assets.h"

namespace pw {

Ref<Node> AbUISystem::GetGameObject(std::string_view tag, std::string_view path) {
    const CAsset* asset = bundle.LoadImme(tag, enResType::ePrefab, path);
    return asset ? asset->resPrefab() : nullptr;
}

Sprite AbUISystem::GetUITexture(std::string_view tag, std::string_view path) {
    const CAsset* asset = bundle.LoadImme(tag, enResType::eSprite, path);
    return asset ? asset->resSprite() : Sprite();
}

}  // namespace pw
