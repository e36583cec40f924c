#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/loading/resources.h"

namespace pw {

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

}  // namespace pw
