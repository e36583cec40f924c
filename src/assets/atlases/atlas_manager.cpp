/*
 * Hands out sprite sheets by key, loading those not yet there from the templates in
 * m_atlasNameMap, and greys the graphics of a tree. Both the immediate and the asynchronous load
 * by key end in Enter, which fills m_atlasLoadedMap for Loaded to read. GetUIAtlas bypasses that
 * map and asks the asset system each time.
 */
#include "assets/atlases/atlas_manager.h"

#include <fmt/format.h>

#include "assets/atlases/grey.h"
#include "assets/loading/asset_system.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

Ref<AbAtlas> SheetOf(const CAsset* asset) { return asset ? asset->Get<AbAtlas>() : nullptr; }

}  // namespace

Ref<AbAtlas> AbAtlasMgr::Get(const TexturePtr& texture) const {
    const auto found = atlasDict.find(texture);
    return found == atlasDict.end() ? nullptr : found->second;
}

Ref<AbAtlas> AbAtlasMgr::Get(enAtlas key) {
    if (const Ref<AbAtlas> atlas = Loaded(key)) return atlas;
    const auto path = m_atlasNameMap.find(key);
    if (path == m_atlasNameMap.end()) return nullptr;
    return Enter(key, ABMgr::Instance().LoadImme(AbTag::Atlas, enResType::ePrefab, path->second));
}

Ref<AbAtlas> AbAtlasMgr::GetUIAtlas(std::string_view name) {
    const std::string path = fmt::format("assets/bundle/atlas/{}.prefab", name);
    return SheetOf(ABMgr::Instance().LoadImme(AbTag::Debug, enResType::ePrefab, path));
}

void AbAtlasMgr::LoadAtlas(enAtlas key, std::string_view path, OnLoaded callback) {
    // The manager is fetched again on completion and not captured, since it may be gone by then;
    // in that case the callback is not called.
    ABMgr::Instance().LoadAsync(AbTag::Atlas, enResType::ePrefab, path, [key, callback](CAsset* asset) {
        AbAtlasMgr* manager = GetInstance();
        if (!manager) return;
        const Ref<AbAtlas> atlas = manager->Enter(key, asset);
        if (callback) callback(atlas);
    });
}

void AbAtlasMgr::SetSprite(Ref<Image> image, enAtlas key, std::string name, bool, bool nativeSize) {
    // The closure may outlive this call, so it owns the name and tests the image again when the
    // sheet arrives.
    const auto apply = [image, name = std::move(name), nativeSize](Ref<AbAtlas> atlas) {
        if (atlas && image) atlas->SetSprite(*image, name, false, nativeSize);
    };
    if (const Ref<AbAtlas> atlas = Loaded(key)) return apply(atlas);
    // A key with neither a loaded sheet nor a template leaves the image as it is.
    if (const auto path = m_atlasNameMap.find(key); path != m_atlasNameMap.end())
        LoadAtlas(key, path->second, apply);
}

void AbAtlasMgr::SetGrey(Node& root, bool isGrey) {
    // The CUIGrey added here stays on the node, because it holds the material to go back to.
    for (const Ref<Graphic>& graphic : root.GetAllInTree<Graphic>())
        graphic->GetNode().GetOrAdd<CUIGrey>()->SetGrey(isGrey);
}

MaterialPtr AbAtlasMgr::defaultGreyMat() {
    if (!_defaultGreyMat) _defaultGreyMat = GreyCopyOf(nullptr);
    return _defaultGreyMat;
}

Ref<AbAtlas> AbAtlasMgr::Loaded(enAtlas key) const {
    const auto found = m_atlasLoadedMap.find(key);
    return found == m_atlasLoadedMap.end() ? nullptr : found->second;
}

Ref<AbAtlas> AbAtlasMgr::Enter(enAtlas key, const CAsset* asset) {
    const Ref<AbAtlas> atlas = SheetOf(asset);
    // Two loads of one key can overlap. The first to finish is kept, while the later caller still
    // receives the sheet from its own load.
    if (atlas && !Loaded(key)) m_atlasLoadedMap[key] = atlas;
    return atlas;
}

}  // namespace pw
