/*
 * Loads a bundle together with the bundles it depends on, at once or step by step, and counts who
 * uses it. Get returns the context's cached bundle or takes one from the pool, enters it in the
 * cache and starts it. An asynchronous bundle is stepped by Advance until its own loader and all
 * its live dependencies are done. Retain and Release keep a set of referrers, and when the set is
 * empty the bundle's key is queued for removal.
 */
#include "assets/bundles/bundle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/loading/asset_system.h"
#include "core/pools/class_pool.h"

namespace pw {

CBundle* CBundle::Get(AbWork& work, const AbResItem* item, bool immediate) {
    if (!item) return nullptr;
    if (const auto cached = work.bundleCache.find(item->fileHashName); cached != work.bundleCache.end())
        return cached->second.get();
    if (immediate && AbUtility::Current().loadType != AbUtility::enLoadType::eFile)
        throw std::logic_error("Web AssetBundle不支持即时加载,缺少预加载资源:" + item->filename);

    const std::shared_ptr<CBundle> bundle = ClassPool<CBundle>::Pop();
    // InitBundle puts a shared pointer in the cache, which keeps the bundle alive after this local
    // one is gone and the raw pointer is returned.
    bundle->InitBundle(work, *item, immediate);
    immediate ? bundle->InitImmeBundle() : bundle->InitAsyncBundle();
    return bundle.get();
}

bool CBundle::Advance() {
    if (isLoadImme_ || IsDone()) return false;

    // A template is read together with those that it uses, so the whole chain must be there.
    if (AdvanceLoader() &&
        std::ranges::all_of(Dependencies(), [](CBundle* needed) { return needed->IsDone(); })) {
        // The loader is no longer needed once it has given up its bundle or filled strError;
        // either way IsDone is true from here.
        assetbundle_ = std::exchange(loader, nullptr)->GetAssetBundle(strError);
        mIsDone = true;
    }
    return true;
}

// The count of running loaders is shared by the whole run. A slot is given back when the bundle's
// own loader finishes, not when its dependencies do; otherwise waiting bundles could hold all the
// slots that their dependencies need.
bool CBundle::AdvanceLoader() {
    int& running = PerRun<Running>().cur_bundle_async_num;
    if (!loader) {
        if (running >= MAX_BUNDLE_ASYNC_NUM) return false;
        ++running;
        loader = ABLoader::Create(AbUtility::Current().loadType);
        loader->Load(*abConfigItem);
    }
    if (!loader->IsDone()) return false;
    // Advance comes through here on each step while dependencies are pending, and the exchange
    // makes sure that the slot is given back once.
    if (!std::exchange(m_IsAsyncComplete, true)) --running;
    return true;
}

float CBundle::Progress(bool recursively) const {
    if (IsDone()) return 1;
    if (!loader) return 0;
    float sum = loader->GetProgress();
    if (!recursively) return sum;
    const std::vector<CBundle*> dependencies = Dependencies();
    // The mean covers the bundle and its direct dependencies: 0.5 of its own with one dependency
    // done and one not started gives (0.5 + 1 + 0) / 3 = 0.5.
    for (const CBundle* needed : dependencies) sum += needed->Progress(false);
    return sum / static_cast<float>(dependencies.size() + 1);
}

// One that was released and is wanted again takes its dependencies back too.
void CBundle::Retain(const Referrer& referrer) {
    // For a new bundle this repeats what LoadDependency did, but a referrer counts once in the
    // set, so nothing is counted double.
    if (mReferenceSet.empty())
        for (CBundle* needed : Dependencies()) needed->Retain(abConfigItem->filename);
    mReferenceSet.insert(referrer);
}

void CBundle::Release(const Referrer& referrer, bool recursively) {
    mReferenceSet.erase(referrer);
    if (!woker || !mReferenceSet.empty()) return;
    if (recursively)
        for (CBundle* needed : Dependencies()) needed->Release(abConfigItem->filename, false);
    // The bundle is not unloaded here; its key is queued, and a Retain may still come before the
    // queue is worked off.
    woker->removeBundleKeys.push_back(abConfigItem->fileHashName);
}

// The callbacks are moved out before they run, so each is called once.
void CBundle::DoneInvoke() { std::exchange(onDoneCallback, {})(this); }

void CBundle::AddCall(DoneCallback callback) {
    if (callback) IsDone() ? callback(this) : onDoneCallback.Add(std::move(callback));
}

void CBundle::Unload(bool unloadAll) {
    if (assetbundle_) std::exchange(assetbundle_, nullptr)->Unload(unloadAll);
}

void CBundle::AddToMap(std::set<CBundle*>& bundles) {
    // A bundle already in the set ends the walk, so one needed by several others is visited once.
    if (!bundles.insert(this).second) return;
    for (CBundle* needed : Dependencies()) needed->AddToMap(bundles);
}

void CBundle::InitBundle(AbWork& work, const AbResItem& item, bool immediate) {
    woker = &work;
    isLoadImme_ = immediate;
    // Sharing ownership of the configuration keeps abConfigItem, a pointer to one of its items,
    // valid.
    abConfig = item.config->shared_from_this();
    abConfigItem = &item;
    work.bundleCache[item.fileHashName] = std::static_pointer_cast<CBundle>(shared_from_this());
}

void CBundle::InitImmeBundle() {
    m_IsAsyncComplete = true;
    // Dependencies come first, so they are loaded by the time this bundle's file is read.
    LoadDependency();
    assetbundle_ = ABLoader::LoadFromFile(*abConfigItem, strError);
    // This is set after a failure too; strError and the null assetbundle() tell the difference.
    mIsDone = true;
}

// Each goes to the head of the list, so the dependencies are stepped first.
void CBundle::InitAsyncBundle() {
    ABMgr::Instance().abAsyncLoadList.push_front(std::static_pointer_cast<AbTask>(shared_from_this()));
    LoadDependency();
}

void CBundle::LoadDependency() {
    for (const std::string& name : abConfigItem->dependencyList) {
        CBundle* needed = Get(*woker, abConfig->GetConfigItemByAbName(name), isLoadImme_);
        // A name missing from the configuration has been logged by the lookup, and the bundle
        // loads without it.
        if (!needed) continue;
        needed->Retain(abConfigItem->filename);
        dependencyList.emplace_back(needed);
    }
}

std::vector<CBundle*> CBundle::Dependencies() const {
    std::vector<CBundle*> live;
    for (const PoolItemHandle<CBundle>& needed : dependencyList)
        if (needed) live.push_back(needed.handle());
    return live;
}

void CBundle::Clear() {
    loader.reset();
    // If this stayed true for the next user of the pooled object, AdvanceLoader would not give its
    // slot back.
    m_IsAsyncComplete = false;
    dependencyList.clear();
    mReferenceSet.clear();
    onDoneCallback.Clear();
    AbTask::Clear();
}

}  // namespace pw
