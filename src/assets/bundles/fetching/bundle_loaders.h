#pragma once

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_config.h"
#include "assets/loading/bundle_paths.h"

namespace pw {

class BundleRequest;

/// Fetches one bundle in the background, and tries again after a failure as often as its kind allows.
class ABLoader {
public:
    enum class enLoadState { eNonLoad, eLoading, eLoadSuc, eLoadFail };

    static constexpr std::string_view kNoBundle = "加载bundle为空";

    static std::unique_ptr<ABLoader> Create(AbUtility::enLoadType type);

    /// What the file loader does, at once.
    static std::unique_ptr<AssetBundle> LoadFromFile(const AbResItem& item, std::string& error);

    virtual ~ABLoader();

    /// The item must outlast the loader.
    void Load(const AbResItem& item);
    float GetProgress() const;

    /// Asking moves the load on.
    bool IsDone();

    /// Ends the load. Null, with an error text, where it has failed; the log has the reason.
    std::unique_ptr<AssetBundle> GetAssetBundle(std::string& error);

protected:
    explicit ABLoader(int retries);

private:
    virtual std::unique_ptr<BundleRequest> NewRequest(const AbResItem& item) const = 0;

    enLoadState loadState = enLoadState::eNonLoad;
    int retriesLeft_;
    const AbResItem* item_ = nullptr;
    std::unique_ptr<BundleRequest> request_;
};

}  // namespace pw
