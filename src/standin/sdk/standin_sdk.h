#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/named_enum.h"

namespace pw {

/// How advertisements and surveys go: closed at once with a reward, at once without one, or shown.
PW_ENUM(AdMode, Reward, Skip, Show);

/// The Java side's stand-in. While it exists it answers every Java class that the game calls. Main thread
/// only.
class StandinSdk {
public:
    struct Options {
        std::filesystem::path folder;  // where the device's identity is kept
        bool cashMode = true;

        /// The highest level passed, which the device record tells the server.
        std::function<int()> passedLevel = [] { return 0; };
    };

    /// Throws when the folder cannot be used.
    explicit StandinSdk(Options options);
    ~StandinSdk();

    /// To begin with Show, or Reward on a simulated clock.
    void SetAdMode(AdMode mode);

    const std::string& DeviceId() const;

    /// The remote configuration, in which "app_recommend_switch" and "cashout_tips_switch" start as "ON".
    void SetRemoteValue(const std::string& key, std::string value);

    /// While it is off, no survey can be shown.
    void SetSurveysAvailable(bool available);

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace pw
