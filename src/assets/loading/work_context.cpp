/*
 * Serves asset handles from a cache keyed by kind and lower-cased path, creating and starting a
 * handle on a miss. Both public loads go through `Load` and differ in how a new handle is started
 * and in the callback. `UnloadPass` later works through the keys queued for removal, assets before
 * bundles, and returns to the pools what is finished and unreferenced.
 */
#include "assets/loading/work_context.h"

#include <algorithm>

#include "assets/bundles/bundle.h"
#include "assets/loading/asset_system.h"
#include "core/pools/class_pool.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace pw {

AbWork::AbWork(std::string_view root) : rootPath_(root) {
    if (!rootPath_.ends_with('/')) rootPath_ += '/';
}

CAsset* AbWork::LoadImme(std::string_view refTag, enResType resType, std::string_view path, bool) {
    return Load(refTag, resType, path, true);
}

CAsset* AbWork::LoadAsync(std::string_view refTag, enResType resType, std::string_view path,
                          CAsset::DoneCallback finishFunc, bool) {
    CAsset* asset = Load(refTag, resType, path, false);
    // The callback is moved only on this branch. For a null asset it is called at once with null,
    // so the caller is still answered.
    if (asset)
        asset->AddCall(std::move(finishFunc));
    else if (finishFunc)
        finishFunc(nullptr);
    return asset;
}

void AbWork::UnloadPass() {
    // Takes the whole list first, so keys queued during the loop go to a fresh one and do not
    // disturb the iteration.
    for (const std::string& key : std::exchange(removeAssetKeys, {})) {
        const auto cached = assetCache.find(key);
        if (cached == assetCache.end()) continue;
        // This copy keeps the handle alive through `Dispose` and `PushToPool`, even if its cache
        // entry goes.
        const std::shared_ptr<CAsset> asset = cached->second;
        // A queued key is only a candidate: the asset may have been retained again since.
        if (!asset->IsDone() || asset->retainCount() > 0) continue;
        asset->Dispose();
        asset->PushToPool();
    }
    // Comes last so that bundle keys queued while assets are disposed of are handled in the same
    // pass.
    UnloadBundles();
}

void AbWork::UnloadBundles() {
    for (const std::string& key : std::exchange(removeBundleKeys, {})) {
        const auto cached = bundleCache.find(key);
        if (cached == bundleCache.end() || cached->second->retainCount() > 0) continue;
        const std::shared_ptr<CBundle> bundle = cached->second;
        if (std::ranges::count(ABMgr::Instance().abAsyncLoadList, std::shared_ptr<AbTask>(bundle)) > 0) {
            removeBundleKeys.push_back(key);  // it holds a loader's place until it has finished
            continue;
        }
        bundleCache.erase(cached);
        bundle->Unload(false);
        bundle->PushToPool();
    }
}

const AbResItem* AbWork::FindBundleItem(const std::string& assetName, bool immediate) const {
    if (immediate) EngineLog::Info("AB:" + assetName);
    // Without a configuration, or with bundles switched off, no bundled path is found and `Load`
    // gives null for it.
    const bool usable = resConfig && ABMgr::Instance().isUseAssetBundle;
    return usable ? resConfig->GetConfigItemByAssetName(assetName) : nullptr;
}

CAsset* AbWork::Load(std::string_view refTag, enResType resType, std::string_view path, bool immediate) {
    Resources::RequireKind(resType);
    // Lower-casing comes before the prefix test, so "Assets/X" counts as bundled and shares its
    // handle with "assets/x".
    const std::string assetName = LowerCased(path);
    const std::string key = EnumName(resType) + "_" + assetName;

    if (!assetCache.contains(key)) {
        const bool bundled = assetName.starts_with("assets/");
        const AbResItem* item = bundled ? FindBundleItem(assetName, immediate) : nullptr;
        // The miss is not cached, so the same path can succeed once a configuration that lists it
        // is installed.
        if (bundled && !item) return nullptr;

        // First, since it may throw, and no half-made handle may stay in the cache.
        CBundle* bundle = CBundle::Get(*this, item, immediate);
        const std::shared_ptr<CAsset> fresh = ClassPool<CAsset>::Pop();
        fresh->InitAsset(key, resType, assetName, *this, bundle, item);
        immediate ? fresh->InitImmeAsset() : fresh->InitAsyncAsset();
    }
    // `at` relies on the initialisation above having entered the new handle under `key`. A handle
    // cached earlier comes back as it is, even if still loading.
    CAsset* asset = assetCache.at(key).get();
    ABMgr::Instance().AddAssetTag(refTag, *asset);
    return asset;
}

}  // namespace pw
