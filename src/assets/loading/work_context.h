#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/asset.h"

namespace pw {

/// The names under which the asset system itself retains handles.
namespace AbTag {
inline constexpr std::string_view Null;  // nothing retains the handle
inline constexpr std::string_view Debug = "Debug", Game = "Game", Global = "Global", Map = "Map",
                                  Atlas = "Atlas", Lua = "Lua", Cat = "Cat", DialogDisplay = "DialogDisplay";
}  // namespace AbTag

/// A work context: a cache of asset handles, one for each kind and lower-cased path.
///
/// A path that begins with "assets/" lies in a bundle, and gives null if none holds it. Any other path
/// is a built-in resource and always gives a handle, whose object is empty if there is no such resource.
class AbWork {
public:
    explicit AbWork(std::string_view root);
    AbWork(const AbWork&) = delete;
    virtual ~AbWork() = default;

    /// The handle is done, unless an earlier queued load of it is still running.
    virtual CAsset* LoadImme(std::string_view refTag, enResType resType, std::string_view path,
                             bool isAbRes = true);

    /// `finishFunc` runs exactly once, and before this returns if the handle is done already.
    virtual CAsset* LoadAsync(std::string_view refTag, enResType resType, std::string_view path,
                              CAsset::DoneCallback finishFunc, bool isAbRes = true);

    /// Returns to their pool the finished handles and bundles that were released and are still unreferenced.
    void UnloadPass();

    const std::string& rootPath() const { return rootPath_; }

    std::shared_ptr<AbResConfig> resConfig;  // null until one is installed
    std::map<std::string, std::shared_ptr<CAsset>> assetCache;
    std::map<std::string, std::shared_ptr<CBundle>> bundleCache;  // by hashed file name
    std::vector<std::string> removeAssetKeys, removeBundleKeys;

private:
    CAsset* Load(std::string_view refTag, enResType resType, std::string_view path, bool immediate);
    const AbResItem* FindBundleItem(const std::string& assetName, bool immediate) const;
    void UnloadBundles();

    std::string rootPath_;
};

}  // namespace pw
