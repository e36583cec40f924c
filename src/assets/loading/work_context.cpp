#include "assets/loading/work_context.h"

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
    if (asset)
        asset->AddCall(std::move(finishFunc));
    else if (finishFunc)
        finishFunc(nullptr);
    return asset;
}

void AbWork::UnloadPass() {
    for (const std::string& key : std::exchange(removeAssetKeys, {})) {
        const auto cached = assetCache.find(key);
        if (cached == assetCache.end()) continue;
        const std::shared_ptr<CAsset> asset = cached->second;
        if (!asset->IsDone() || asset->retainCount() > 0) continue;
        asset->Dispose();
        asset->PushToPool();
    }
}

CAsset* AbWork::Load(std::string_view refTag, enResType resType, std::string_view path, bool immediate) {
    Resources::RequireKind(resType);
    const std::string assetName = LowerCased(path);
    const std::string key = EnumName(resType) + "_" + assetName;

    if (!assetCache.contains(key)) {
        if (assetName.starts_with("assets/")) {
            if (immediate) EngineLog::Info("AB:" + assetName);
            return nullptr;
        }
        const std::shared_ptr<CAsset> fresh = ClassPool<CAsset>::Pop();
        fresh->InitAsset(key, resType, assetName, *this);
        immediate ? fresh->InitImmeAsset() : fresh->InitAsyncAsset();
    }
    CAsset* asset = assetCache.at(key).get();
    ABMgr::Instance().AddAssetTag(refTag, *asset);
    return asset;
}

}  // namespace pw
