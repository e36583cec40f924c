#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "core/pools/pool_item.h"

namespace pw {

class AbResConfig;
class AbResItem;
class AbWork;

/// Whoever holds on to an asset: an object, known by its address, or a name.
class Referrer {
public:
    Referrer(const void* object) : object_(object) {}
    Referrer(std::string_view name) : name_(name) {}
    Referrer(const std::string& name) : name_(name) {}
    Referrer(const char* name) : name_(name) {}

    const void* Object() const { return object_; }
    const std::string& Name() const { return name_; }
    auto operator<=>(const Referrer&) const = default;

private:
    const void* object_ = nullptr;
    std::string name_;
};

/// One pooled piece of loading, which the asset system advances until it is done.
class AbTask : public PoolItem {
public:
    static constexpr int MAX_BUNDLE_ASYNC_NUM = 4, MAX_ASSET_ASYNC_NUM = 8;

    /// How many background loads of each sort are running.
    struct Running {
        int cur_bundle_async_num = 0;
        int cur_asset_async_num = 0;
    };

    /// One step of the load. True while the task has more to do.
    virtual bool Advance() = 0;
    virtual bool IsDone(bool recursively = true) const = 0;

    /// From 0 to 1.
    virtual float Progress(bool recursively = true) const = 0;

    /// A referrer counts once, however often it retains.
    virtual void Retain(const Referrer& referrer) = 0;
    virtual void Release(const Referrer& referrer, bool recursively = true) = 0;

    /// Runs the callbacks that wait for the task, once.
    virtual void DoneInvoke() = 0;

    /// Empty unless the load failed.
    std::string strError;

protected:
    virtual void Clear() {
        abConfig.reset();
        abConfigItem = nullptr;
        woker = nullptr;
        strError.clear();
        mIsDone = false;
    }

    AbWork* woker = nullptr;  // the work context that caches it
    bool mIsDone = false;

    // Of what comes from a bundle. The task keeps its configuration when the context installs another.
    std::shared_ptr<const AbResConfig> abConfig;
    const AbResItem* abConfigItem = nullptr;

private:
    void OnActive() override {}
    void OnDeactive() override { Clear(); }
};

}  // namespace pw
