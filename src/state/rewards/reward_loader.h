#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/rewards/reward_config.h"

namespace pw {

/// Loads the reward configuration at launch and records each grant in the encrypted store.
class LoadConigDataMrg {
public:
    static constexpr std::string_view kCurrentKey = "local_reward_config_json";
    static constexpr std::string_view kPristineKey = "local_reward_config_json_init";

    /// Fills `PlayerDataManger`. The first launch of a day restores the daily limits, and so does a new
    /// day while the game runs.
    static void LoadUserRewardFromLocal();

    /// At the first call of a day, restores the daily limits of the loaded configuration as that day's
    /// launch would.
    static void RestoreOnNewDay();

    /// Takes one grant off the tier's daily and lifetime limits, and stores the configuration.
    static void GetRewardSucess(const RewardTier& tier);

    /// True at the first call on a date later than any before, by `DayChanged`.
    static bool isNowDay();

    static std::string TextDecrypt(std::string_view text, std::string_view key);

    /// The stored configuration with the daily limits of the pristine one.
    static std::optional<UserRewardConfigDTO> RefreshData();
};

/// Where screens find the loader.
struct LoadConigData {
    static LoadConigData& Intance();

    LoadConigDataMrg loadConigDataMrg;
};

}  // namespace pw
