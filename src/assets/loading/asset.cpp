/*
 * Runs the life of one asset handle. InitAsset binds it to a key, a loader and perhaps a bundle,
 * then InitImmeAsset loads on the spot or InitAsyncAsset queues it for ABMgr, which calls Advance
 * until it returns false and then DoneInvoke. Referrers are kept as a set, and the last one to
 * leave queues the key for removal and releases the bundle.
 */
#include "assets/loading/asset.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assets/bundles/bundle.h"
#include "assets/loading/asset_system.h"
#include "assets/loading/work_context.h"

namespace pw {

// True means "keep me in the queue". An immediate, finished or failed handle leaves at once;
// otherwise the loader is asked again on each call.
bool CAsset::Advance() { return !isLoadImme_ && !IsDone() && !AskLoader(); }

// A failure counts as done, so waiting callers are not held up by it; they must look at the object
// or `strError`.
bool CAsset::IsDone(bool) const { return mIsDone || !strError.empty() || resObject_.has_value(); }

float CAsset::Progress(bool) const {
    if (isLoadImme_) return !strError.empty() || resObject_.has_value() ? 1 : 0;
    if (IsDone()) return 1;
    if (!loader) return 0;
    // With a bundle the two halves are averaged. AssetLoader_AB reports 0, so a bundle at 0.6
    // shows as 0.3 here, and the value jumps to 1 on delivery.
    return bundle_ ? (loader->GetProgress() + bundle()->Progress()) / 2 : loader->GetProgress();
}

// One that was released and is wanted again takes its bundle back too.
void CAsset::Retain(const Referrer& referrer) {
    // Referrers form a set: retaining twice with the same one counts once, and a single Release
    // undoes it.
    mReferenceSet.insert(referrer);
    if (bundle_) bundle()->Retain(key_);
}

void CAsset::Release(const Referrer& referrer, bool) {
    mReferenceSet.erase(referrer);
    if (!woker || !mReferenceSet.empty()) return;
    // The key is only queued here; the handle stays in the cache, so Retain can still revive it.
    woker->removeAssetKeys.push_back(key_);
    if (bundle_) bundle()->Release(key_);
}

CBundle* CAsset::bundle() const { return bundle_.handle(); }

// The callbacks are swapped out before they run, so each is called once even if DoneInvoke is
// called again.
void CAsset::DoneInvoke() { std::exchange(onDoneCallback, {})(this); }

void CAsset::AddCall(DoneCallback callback) {
    if (!callback) return;
    if (IsDone())
        callback(this);
    else
        onDoneCallback.Add(std::move(callback));
}

void CAsset::CheckRefObj(const Referrer& referrer) const {
    if (referrer.Object() == this) throw std::invalid_argument(fmt::format("CAsset不允许引用自己:{}", key_));
}

std::string CAsset::ToString() const {
    return fmt::format("[CAsset]{},IsLoadImme = {}", key_, isLoadImme_ ? "True" : "False");
}

Ref<Node> CAsset::Instantiate(Vec3 position, Quat rotation) const {
    const Ref<Node> instance = Instantiate();
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    return instance;
}

void CAsset::InitAsset(std::string key, enResType kind, std::string path, AbWork& work, CBundle* bundle,
                       const AbResItem* item) {
    // The key must be set first: the bundle is retained under it and the cache entry uses it.
    key_ = std::move(key);
    m_resType = kind;
    assetName_ = std::move(path);
    woker = &work;
    bundle_ = bundle;
    if (bundle) {
        abConfig = work.resConfig;
        abConfigItem = item;
        bundle->Retain(key_);
        loader = std::make_unique<AssetLoader_AB>(*this);
    } else {
        loader = std::make_unique<AssetLoader_Resources>();
    }
    // The cache shares ownership, so the handle must already be held by a shared_ptr.
    work.assetCache[key_] = std::static_pointer_cast<CAsset>(shared_from_this());
}

void CAsset::InitImmeAsset() {
    isLoadImme_ = true;
    AskLoader();
    // Set whatever AskLoader returned: an immediate load gets one attempt and is not retried.
    mIsDone = true;
}

void CAsset::InitAsyncAsset() {
    isLoadImme_ = false;
    ABMgr::Instance().abAsyncLoadList.push_back(std::static_pointer_cast<AbTask>(shared_from_this()));
}

bool CAsset::AskLoader() {
    // On false the loader is kept for the next attempt. After delivery it is dropped, even if the
    // object is empty.
    if (!loader->Load(m_resType, assetName_, !isLoadImme_, resObject_)) return false;
    loader.reset();
    mIsDone = true;
    return true;
}

void CAsset::Dispose() {
    // Needs `key_`, so it must run before Clear empties it. The flag makes repeated calls
    // harmless, and Clear resets it for the handle's next use.
    if (!std::exchange(mIsDisposed, true)) woker->assetCache.erase(key_);
}

void CAsset::Clear() {
    AbTask::Clear();
    mIsDisposed = false;
    assetName_.clear();
    key_.clear();
    bundle_.Release();
    loader.reset();
    mReferenceSet.clear();
    onDoneCallback.Clear();
    resObject_.reset();
}

}  // namespace pw
