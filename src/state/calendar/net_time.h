#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"

namespace pw {

/// A time that the player cannot move: a web site's "Date" header, read every three minutes and
/// counted on in between. The first use of `Instance` starts the reading.
class NetTime final : public SingletonMono<NetTime> {
public:
    /// In Unix milliseconds; nothing until a site has answered.
    std::optional<int64_t> TryGetNetUtcNow() const;

    /// Throws until a site has answered.
    int64_t NetUtcNow() const;

private:
    void OnStart() override;
    Routine Fetch();

    std::vector<std::string> servers;
    int64_t lastNetTimeSeconds = 0;
    double readAt_ = 0;  // in game time
};

}  // namespace pw
