#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "assets/loading/kinds/ui_assets.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The asset system's component: it works off the queued loads and retains handles under tags.
/// Nothing can be loaded before one has been created.
class ABMgr : public Component {
public:
    using OnAbLoadException = Signal<const std::string&>;
    using TagMap = std::map<std::string, std::unordered_set<PoolItemHandle<CAsset>>, std::less<>>;

    static constexpr std::string_view const_extension = ".ab";

    /// Throws while there is none.
    static ABMgr& Instance();

    virtual void Init() = 0;

    /// Frees at once what nothing references. Memory goes back as its last holder lets go: there is no
    /// collector to run or wait for.
    virtual void GC() = 0;

    virtual CAsset* LoadAsync(std::string_view refTag, enResType resType, std::string_view path,
                              CAsset::DoneCallback finishFunc, bool isAbRes = true) = 0;
    virtual CAsset* LoadImme(std::string_view refTag, enResType resType, std::string_view path,
                             bool isAbRes = true) = 0;

    /// Throws for a name with a backslash.
    virtual void EditorAssertLoadAb(std::string_view name);
    virtual void AddAsyncList(AbTask&) {}
    virtual void RemoveAsyncList(AbTask&) {}

    static std::optional<ShaderAsset> FindShader(std::string_view name) { return ShaderAsset::Find(name); }

    /// A tag retains each of its assets once. The empty tag retains nothing.
    void AddAssetTag(std::string_view tag, CAsset& asset);
    void RemoveAssetTag(std::string_view tag, CAsset& asset);
    void ClearAssetTag(std::string_view tag);
    const TagMap& assetTagMap() const { return assetTagMap_; }

    bool isUseAssetBundle = false;
    std::deque<std::shared_ptr<AbTask>> abAsyncLoadList;
    OnAbLoadException onAbLoadException;

protected:
    void OnCreate() override;

    /// Advances the queued loads for at most a second, not counting their callbacks.
    void DrainLoadList();

private:
    TagMap assetTagMap_;
};

/// The game's asset system, which loads through the user interface's work context.
class ABSystem final : public ABMgr {
public:
    static ABSystem& Instance() { return dynamic_cast<ABSystem&>(ABMgr::Instance()); }
    static AbUISystem& ui();

    void Init() override {}
    void GC() override { FreeUnreferenced(); }

    /// What GC does, for those that run while there may be no asset system.
    static void FreeUnreferenced();
    CAsset* LoadAsync(std::string_view refTag, enResType resType, std::string_view path,
                      CAsset::DoneCallback finishFunc, bool isAbRes = true) override;
    CAsset* LoadImme(std::string_view refTag, enResType resType, std::string_view path,
                     bool isAbRes = true) override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    double lastProcessTime = 0;  // of the last unload pass
};

}  // namespace pw
