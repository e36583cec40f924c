#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"
#include "engine/base/lifetime/per_run.h"
#include "state/rewards/reward_config.h"

namespace pw {

struct Utile;

/// Holds the reward configuration, tells which tier a scene pays now, and carries the game-wide switches.
///
/// A selection changes nothing and gives null when nothing is left. Once the reward is credited, hand
/// the tier to `LoadConigDataMrg::GetRewardSucess`.
class PlayerDataManger {
public:
    static PlayerDataManger& Instance();

    static bool isDebug() { return Log::IsDebug(); }

    /// The SDK facades give fixed desktop values instead of calling Java.
    static inline RunValue<bool> PortalBuild{false};

    /// When off, advertised rewards are granted without their advertisement.
    static inline RunValue<bool> useSuperSdk{true};

    /// Sorts the tiers that have grants left today into their scenes.
    void SaveRewardMap(const UserRewardConfigDTO& config);

    // The tier of the lowest level that has grants left and keeps the player's total below its cap.
    RewardTier GetLeveMonyRewardConfig(std::string_view scene) const;  // cash
    RewardTier GetLeveEndRewardConfig(std::string_view scene) const;   // gold
    RewardTier GetFruitRewardConfig(std::string_view scene) const;
    RewardTier GetRedPackeRewardConfig(std::string_view scene) const;

    /// The slot machine's: one tier at random, or null if that one is used up or over its cap.
    RewardTier GetLotteryRewardConfig(std::string_view scene) const;

    /// The tier of a stage above 0; otherwise the lowest with phone pieces or, with `GetgitNumber`,
    /// earphone pieces to spare.
    RewardTier GetPhoneRewardConfig(std::string_view scene, int stage, bool GetgitNumber) const;
    RewardTier GetPhoneSignRewardConfig(std::string_view scene, int stage) const;

    /// The last tier with grants left of the lowest level that has one.
    RewardTier GetStickRewardConfig(std::string_view scene) const;

    /// The first gold tier with grants left today, capped by the stored `SaveKey::MyGoldCoin`.
    RewardTier GetRewardConfig(std::string_view scene) const;

    std::string language;
    bool IsBuyUser = false;  // cash mode: the money features are shown
    std::string MoneySymbol = "$";
    float exchangeRate = 0;
    std::shared_ptr<pw::Utile> Utile;

    std::optional<UserRewardConfigDTO> userRewardConfigDTO;  // loaded at launch
    std::string userRewardConfigDTOBeifeng;                  // the text of one that a server sent
    RewardTier MergeLevelConfigDTO;
    RewardTier NowUseRewardConfigDTO;  // the tier that the next reward record reports

    std::map<std::string, std::vector<RewardTier>, std::less<>> RewardMap;
    std::map<std::string, int> FruitLimitMap;

private:
    const std::vector<RewardTier>& TiersOf(std::string_view scene) const;
    const UserRewardConfigDTO& Caps() const;
    bool CashFits(const RewardConfigDTO& tier) const;
    bool GoldFits(const RewardConfigDTO& tier) const;
    bool PhoneFits(const RewardConfigDTO& tier) const;
    bool EarphoneFits(const RewardConfigDTO& tier) const;

    /// Nothing, and an error line, for a fruit that has no cap.
    std::optional<bool> FruitFits(const RewardConfigDTO& tier) const;
    RewardTier FruitOfLevel(const std::vector<RewardTier>& level) const;
};

}  // namespace pw
