#include "state/rewards/reward_loader.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "state/calendar/day_change.h"
#include "state/net/json_helper.h"
#include "state/player/encrypted_store.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/scramble.h"
#include "state/service_settings.h"

namespace pw {
namespace {

using Config = std::optional<UserRewardConfigDTO>;

constexpr std::string_view kAsset = "Data/reward3.txt";
constexpr std::string_view kLastLaunchDay = "firstEnter_lastDayNumber";

/// Nothing unless the text is a configuration with tiers.
Config Parse(std::string_view text) {
    Config config = text.empty() ? std::nullopt : JsonHelper::JsonToObject<UserRewardConfigDTO>(text);
    if (config) std::erase(config->configList, nullptr);
    if (config && config->configList.empty()) config.reset();
    return config;
}

Config Load(std::string_view key) { return Parse(PlayerPrefsMgr::Instance().GetString(key)); }

void Store(const UserRewardConfigDTO& config) {
    PlayerPrefsMgr::Instance().SetString(LoadConigDataMrg::kCurrentKey, JsonHelper::ObjectToJson(config));
}

/// Makes the shipped configuration the pristine one.
Config InstallAsset() {
    const std::string asset = Content::Read(kAsset).value_or("");
    const std::string text = LoadConigDataMrg::TextDecrypt(Trimmed(asset), kScrambleKey.Get());
    Config config = Parse(text);
    if (config)
        PlayerPrefsMgr::Instance().SetString(LoadConigDataMrg::kPristineKey, text);
    else
        Faults::Report("asset", fmt::format("{} is missing, or was scrambled with another key", kAsset));
    return config;
}

}  // namespace

LoadConigData& LoadConigData::Intance() { return PerRun<LoadConigData>(); }

void LoadConigDataMrg::LoadUserRewardFromLocal() {
    const bool newDay = isNowDay();
    Config config = Load(kCurrentKey);
    if (newDay || !config) {
        Config pristine = Load(kPristineKey);
        if (!pristine) pristine = InstallAsset();
        config = config ? RefreshData() : pristine;
        if (config) Store(*config);
    }

    PlayerDataManger& manager = PlayerDataManger::Instance();
    manager.userRewardConfigDTO = config;
    manager.SaveRewardMap(config.value_or(UserRewardConfigDTO()));
}

void LoadConigDataMrg::GetRewardSucess(const RewardTier& tier) {
    if (!tier) return;
    CountDown(tier->dayLimit);
    CountDown(tier->lifeLimit);
    if (const Config& config = PlayerDataManger::Instance().userRewardConfigDTO) Store(*config);
}

bool LoadConigDataMrg::isNowDay() {
    Log::Info(fmt::format("上一天：{}==今天：{}", Stored<int>(kLastLaunchDay).Get(), NetDayOfYear()));
    return DayChanged(kLastLaunchDay);
}

std::string LoadConigDataMrg::TextDecrypt(std::string_view text, std::string_view key) {
    return Scrambled(text, key);
}

Config LoadConigDataMrg::RefreshData() {
    const Config pristine = Load(kPristineKey);
    Config current = Load(kCurrentKey);
    if (!pristine) EngineLog::Error("initjson 空");
    if (!current) EngineLog::Error("nowjson 空");
    if (!pristine || !current) return current;

    std::map<int, int> dayLimits;
    for (const RewardTier& tier : pristine->configList) dayLimits[tier->rewardLevel] = tier->dayLimit;
    for (const RewardTier& tier : current->configList)
        if (dayLimits.contains(tier->rewardLevel)) tier->dayLimit = dayLimits[tier->rewardLevel];
    return current;
}

}  // namespace pw
