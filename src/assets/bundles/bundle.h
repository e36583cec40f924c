#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/bundles/fetching/bundle_loaders.h"
#include "assets/loading/load_task.h"
#include "engine/base/lifetime/callback.h"

namespace pw {

/// The pooled, reference-counted load of one bundle and of those that it needs.
class CBundle final : public AbTask {
public:
    using DoneCallback = Callback<void(CBundle*)>;

    /// The context's bundle for an item of its configuration, which starts to load if it is new; null for
    /// no item. Only files load at once: with another load type that throws `std::logic_error`.
    static CBundle* Get(AbWork& work, const AbResItem* item, bool immediate);

    bool Advance() override;

    /// It is never done before its dependencies are, so the flag changes nothing.
    bool IsDone(bool /*recursively*/ = true) const override { return mIsDone || !strError.empty(); }
    float Progress(bool recursively = true) const override;
    void Retain(const Referrer& referrer) override;
    void Release(const Referrer& referrer, bool recursively = true) override;
    void DoneInvoke() override;

    /// Calls back when the bundle is done, which may be at once.
    void AddCall(DoneCallback callback);

    /// See AssetBundle::Unload.
    void Unload(bool unloadAll);

    /// Adds it and all that it needs.
    void AddToMap(std::set<CBundle*>& bundles);

    /// Null until it is loaded, and where it has failed.
    const AssetBundle* assetbundle() const { return assetbundle_.get(); }
    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }
    bool IsLoadImme() const { return isLoadImme_; }
    std::string ToString() const { return "[CBundle]" + abConfigItem->filename; }

private:
    void InitBundle(AbWork& work, const AbResItem& item, bool immediate);
    void InitImmeBundle();
    void InitAsyncBundle();
    void LoadDependency();

    /// True once its own loader has finished.
    bool AdvanceLoader();
    std::vector<CBundle*> Dependencies() const;
    void Clear() override;

    bool isLoadImme_ = false;
    bool m_IsAsyncComplete = false;  // its own loader has finished
    std::unique_ptr<AssetBundle> assetbundle_;
    std::unique_ptr<ABLoader> loader;
    std::vector<PoolItemHandle<CBundle>> dependencyList;
    std::set<Referrer> mReferenceSet;
    Signal<CBundle*> onDoneCallback;
};

}  // namespace pw
