#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/loading/kinds/resources.h"

namespace pw {

class CAsset;

/// Fetches the object of one asset handle.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    virtual float GetProgress() const = 0;

    /// True once the load has delivered; `object` may then still be empty.
    virtual bool Load(enResType kind, std::string_view assetName, bool isAsync, AssetObject& object) = 0;
};

/// Loads a built-in resource. A background request takes one of the limited places, and is served in
/// the frame after the one that made it.
class AssetLoader_Resources final : public AssetLoader {
public:
    float GetProgress() const override { return RequestIsDone() ? 1 : 0; }
    bool Load(enResType kind, std::string_view assetName, bool isAsync, AssetObject& object) override;

private:
    bool RequestIsDone() const;

    std::optional<int64_t> requestFrame_;
};

/// Takes the object from the handle's bundle once that is done. A failure becomes the handle's error text.
class AssetLoader_AB final : public AssetLoader {
public:
    explicit AssetLoader_AB(CAsset& handle) : asset(handle) {}

    float GetProgress() const override { return 0; }
    bool Load(enResType kind, std::string_view assetName, bool isAsync, AssetObject& object) override;

private:
    CAsset& asset;
};

}  // namespace pw
