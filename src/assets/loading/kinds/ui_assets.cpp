/*
 * Fetches interface prefabs, pictures and atlas sprites through the `bundle` context, turning a
 * missing asset into an empty result. Atlases are also kept by sheet name in `m_atlasDict`, which
 * the sprite lookups consult before loading.
 */
#include "assets/loading/kinds/ui_assets.h"

#include "assets/atlases/atlas.h"
#include "engine/ui/pictures/image.h"

namespace pw {

Ref<Node> AbUISystem::GetGameObject(std::string_view tag, std::string_view path) {
    const CAsset* asset = bundle.LoadImme(tag, enResType::ePrefab, path);
    return asset ? asset->resPrefab() : nullptr;
}

Sprite AbUISystem::GetUITexture(std::string_view tag, std::string_view path) {
    const CAsset* asset = bundle.LoadImme(tag, enResType::eSprite, path);
    return asset ? asset->resSprite() : Sprite();
}

Sprite AbUISystem::GetAtlasSprite(std::string_view name) {
    // The first slash splits the name: "a/b/c" means sprite "b/c" of sheet "a". Without a slash
    // nothing is loaded and the sprite is empty.
    const size_t slash = name.find('/');
    const Ref<AbAtlas> atlas = slash == name.npos ? nullptr : LoadAtlas(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : Sprite();
}

Sprite AbUISystem::GetAtlasSprite(std::string_view sheet, std::string_view sprite) const {
    const Ref<AbAtlas> atlas = KnownAtlas(sheet);
    return atlas ? atlas->GetSprite(sprite) : Sprite();
}

void AbUISystem::SetAtlasSprite(Image& image, std::string_view sheet, std::string_view sprite) {
    if (const Ref<AbAtlas> atlas = LoadAtlas(sheet)) atlas->SetSprite(image, sprite);
}

Ref<AbAtlas> AbUISystem::KnownAtlas(std::string_view sheet) const {
    // The map's transparent comparator takes the `string_view` directly, without building a
    // string.
    const auto known = m_atlasDict.find(sheet);
    return known == m_atlasDict.end() ? nullptr : known->second;
}

Ref<AbAtlas> AbUISystem::LoadAtlas(std::string_view sheet) {
    if (const Ref<AbAtlas> known = KnownAtlas(sheet)) return known;
    CAsset* asset = bundle.LoadImme(AbTag::Global, enResType::eAtlas, "UI/Atlas/" + std::string(sheet));
    // A failed load leaves no entry in the map, so the next request tries again.
    if (!asset) return nullptr;
    // Registers this object as a referrer, so that the asset is not counted as unreferenced while
    // the map holds its atlas.
    asset->Retain(this);
    return m_atlasDict[std::string(sheet)] = asset->Get<AbAtlas>();
}

}  // namespace pw
