/*
 * Queues what the game wants in memory up front and reports how far it has come. Each started load
 * passes through ListPreload, which retains it for this object and adds it to `m_preLoadData`;
 * GetPreLoadProgress and IsPreLoadDone then read that list. PreLoad resets the list, so it has to
 * come before other preloads, and PreLoadBookBanner supplies the flag that IsPreLoadDone waits
 * for.
 */
#include <fmt/format.h>

#include <algorithm>

#include "assets/atlases/atlas.h"
#include "assets/bundles/bundle.h"
#include "assets/bundles/bundle_objects.h"
#include "assets/loading/asset_system.h"
#include "engine/base/log.h"

namespace pw {

void AbUISystem::LoadBundleConfig(Callback<void(bool)> callback) {
    // The routine runs on the ABMgr component, so that must exist already.
    ABMgr::Instance().StartRoutine(bundle.LoadBundleConfig(std::move(callback)));
}

void AbUISystem::PreLoad() {
    mCollectLoaded = false;
    m_preLoadData.clear();
    PreLoadBundle("assets/bundle/resident.ab");
    PreLoadBundle("assets/bundle/Role.ab");
    PreLoadBundle("assets/bundle/Music.ab");
    PreLoadAtlas("LoadSprite");
    PreLoadAtlasTextur("datu");
    // Null when bundles are not in use, since PreLoadBundle then returns early.
    confiDataBundle = PreLoadBundle("assets/bundle/data.ab");
}

CBundle* AbUISystem::PreLoadBundle(std::string_view name) {
    // Without bundles there is nothing to preload, and this is not reported as an error.
    if (!ABMgr::Instance().isUseAssetBundle) return nullptr;
    const std::string file = AbUtility::NormalizerAbName(name);
    // Until a config is loaded the item is null. The name must be normalized first: "Role.ab" is
    // looked up as "role.ab".
    const AbResItem* item = bundle.resConfig ? bundle.resConfig->GetConfigItemByAbName(file) : nullptr;
    CBundle* loading = CBundle::Get(bundle, item, false);
    ListPreload(loading, "预加载失败:bundle=" + file);
    return loading;
}

void AbUISystem::PreLoadAtlas(const std::string& name) { PreLoadSheet("atlas", name); }
void AbUISystem::PreLoadAtlasTextur(const std::string& name) { PreLoadSheet("tujiPrefeb", name); }

void AbUISystem::PreLoadAsset(enResType kind, std::string_view name, CAsset::DoneCallback finishFunc) {
    ListPreload(bundle.LoadAsync(AbTag::Global, kind, name, std::move(finishFunc)),
                fmt::format("预加载失败:type={},{}", EnumName(kind), name));
}

void AbUISystem::PreLoadBookBanner() {
    PreLoadAsset(enResType::ePrefab, "assets/bundle/bookpreview.prefab", [this](CAsset* banner) {
        // The banner lists further assets, which are known only once it has loaded. They join the
        // list here.
        if (const Ref<AbBookRes> book = banner ? banner->Get<AbBookRes>() : nullptr)
            for (const std::string& name : book->objs) PreLoadAsset(enResType::eObject, name);
        // Set even if the banner failed to load, or IsPreLoadDone would never return true. It
        // follows the loop, so the extra assets are listed by then.
        mCollectLoaded = true;
    });
}

float AbUISystem::GetPreLoadProgress() const {
    float sum = 0;
    // An empty handle counts as finished: 0.5, 1 and an empty one give 2.5 / 3, about 0.83. The
    // value can drop when the banner adds assets.
    for (const PoolItemHandle<AbTask>& task : m_preLoadData) sum += task ? task.handle()->Progress() : 1;
    return m_preLoadData.empty() ? 0 : sum / static_cast<float>(m_preLoadData.size());
}

bool AbUISystem::IsPreLoadDone() {
    // An empty list is not done, so this stays false before anything is listed.
    if (!mCollectLoaded || m_preLoadData.empty()) return false;
    for (size_t i = 0; i < m_preLoadData.size(); ++i) {  // a callback may add more
        AbTask* task = m_preLoadData[i].handle();
        if (task && !task->IsDone()) return false;
        // Fires the callbacks here without waiting for the queue to do it. A later poll may reach
        // the same task again; CAsset empties its callbacks on the first call, so they do not
        // repeat.
        if (task) task->DoneInvoke();
    }
    return true;
}

void AbUISystem::PreLoadSheet(std::string_view folder, const std::string& name) {
    const std::string path = fmt::format("{}{}/{}.prefab", AssetBundle::kRoot, folder, name);
    // The atlas is stored under its bare name, not its path, and only once the sheet has loaded.
    // "LoadSprite" in "atlas" is fetched from "atlas/LoadSprite.prefab" under the root.
    CAsset* loading = bundle.LoadAsync(AbTag::Global, enResType::eAtlas, path, [this, name](CAsset* sheet) {
        if (sheet) m_atlasDict[name] = sheet->Get<AbAtlas>();
    });
    ListPreload(loading, "预加载图集失败:" + name);
}

void AbUISystem::ListPreload(AbTask* task, std::string_view complaint) {
    if (!task) return EngineLog::Error(complaint);
    // Retained under this object, so the asset is not given up while it is on the list. A null
    // task is logged and left out, and so does not hold back the progress.
    task->Retain(this);
    m_preLoadData.emplace_back(task);
}

}  // namespace pw
