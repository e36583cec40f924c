/*
 * Keeps two JSON copies of the reward configuration in `PlayerPrefsMgr`: a pristine one, installed
 * from the scrambled asset, and a current one whose limits go down with each grant. The launch
 * picks or builds the current copy, hands it to `PlayerDataManger` and starts a one-second timer.
 * When the timer finds a new day, the pristine daily limits are copied into the loaded tiers,
 * while lifetime limits stay as spent. Grants change those same shared tiers, so the launch load
 * has to come before them.
 */
#include "state/rewards/reward_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/timing/timer_manager.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/data/date_time.h"
#include "state/calendar/day_change.h"
#include "state/net/json_helper.h"
#include "state/player/encrypted_store.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/scramble.h"
#include "state/sdk/super_sdk.h"
#include "state/service_settings.h"

namespace pw {
namespace {

using Config = std::optional<UserRewardConfigDTO>;

constexpr std::string_view kAsset = "Data/reward3.txt";
constexpr std::string_view kLastLaunchDay = "firstEnter_lastDayNumber";
constexpr int kDayWatchMillis = 1000;
constexpr int64_t kDayMillis = 86'400'000;
constexpr int64_t kLongestWithoutALook = 3'600'000;  // a change of summer time may move midnight this much

/// Looks for a new day while the game runs. Asking the SDK for the time and reading the date are costly,
/// so it waits on the device's clock for the next local midnight, or for the clock to be moved.
struct DayWatch {
    int timer = 0;
    int64_t lookedAt = 0;  // by the device's clock
    // By the device's clock too. Zero makes the first tick look at once.
    int64_t nextLook = 0;
};

/// Nothing unless the text is a configuration with tiers.
Config Parse(std::string_view text) {
    Config config = text.empty() ? std::nullopt : JsonHelper::JsonToObject<UserRewardConfigDTO>(text);
    // Null tiers go first, so that the loops below may dereference each one, and so that a list of
    // nothing but nulls counts as empty in the next test.
    if (config) std::erase(config->configList, nullptr);
    if (config && config->configList.empty()) config.reset();
    return config;
}

Config Load(std::string_view key) { return Parse(PlayerPrefsMgr::Instance().GetString(key)); }

Config LoadPristine() {
    Config pristine = Load(LoadConigDataMrg::kPristineKey);
    if (!pristine) EngineLog::Error("initjson 空");
    return pristine;
}

/// Changes the tiers in place, since screens may hold one that they are about to grant.
void RestoreDayLimits(const UserRewardConfigDTO& pristine, UserRewardConfigDTO& current) {
    // Tiers match by level, not by position. If the pristine level 1 allows 5 a day, a current
    // level 1 at 0 goes back to 5; a level that the pristine list lacks keeps its count.
    std::map<int, int> dayLimits;
    for (const RewardTier& tier : pristine.configList) dayLimits[tier->rewardLevel] = tier->dayLimit;
    for (const RewardTier& tier : current.configList)
        if (dayLimits.contains(tier->rewardLevel)) tier->dayLimit = dayLimits[tier->rewardLevel];
}

int64_t NextLocalMidnight(int64_t now) {
    // The offset is local time less UTC. At 20:00 UTC in a zone 8 hours ahead it is 04:00 of the
    // next local day, so the result is 20 hours away. Exactly at midnight it gives the following
    // one, so the wait is never zero.
    const int64_t offset = DateTime::Local(now).ToUnixMillis() - now;
    return ((now + offset) / kDayMillis + 1) * kDayMillis - offset;
}

void LookForNewDay() {
    DayWatch& watch = PerRun<DayWatch>();
    const int64_t device = WallClock::UnixMillis();
    // The first test catches a clock that was set back, which would otherwise put off the next
    // look. A clock set forward passes `nextLook` by itself.
    if (device >= watch.lookedAt && device < watch.nextLook) return;
    const int64_t now = SuperSdk::GetNetTimeStamp();
    watch.lookedAt = device;
    // Only the length of the wait comes from network time, so the two clocks need not agree. With
    // ten minutes to midnight the next look is in ten minutes; with 20 hours, in one.
    watch.nextLook = device + std::min(NextLocalMidnight(now) - now, kLongestWithoutALook);
    LoadConigDataMrg::RestoreOnNewDay();
}

void WatchForNewDay() {
    CTimerManager* timers = CTimerManager::GetInstance();
    int& timer = PerRun<DayWatch>().timer;
    // The kept id stops a second load in the same run from adding another timer.
    if (timers && timer == 0) timer = timers->AddTimer(kDayWatchMillis, 0, [](int) { LookForNewDay(); });
}

void Store(const UserRewardConfigDTO& config) {
    PlayerPrefsMgr::Instance().SetString(LoadConigDataMrg::kCurrentKey, JsonHelper::ObjectToJson(config));
}

/// Makes the shipped configuration the pristine one.
Config InstallAsset() {
    const std::string asset = Content::Read(kAsset).value_or("");
    // The key is applied by position, so a blank left at the front would shift the whole text
    // against it.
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
    // Asked once and kept: a second call on the same date would answer false, and the restore
    // would be skipped.
    const bool newDay = isNowDay();
    Config config = Load(kCurrentKey);
    if (newDay || !config) {
        // `RefreshData` reads the pristine copy from the store, so it has to be installed there
        // beforehand.
        Config pristine = Load(kPristineKey);
        if (!pristine) pristine = InstallAsset();
        config = config ? RefreshData() : pristine;
        if (config) Store(*config);
    }

    PlayerDataManger& manager = PlayerDataManger::Instance();
    manager.userRewardConfigDTO = config;
    manager.SaveRewardMap(config.value_or(UserRewardConfigDTO()));
    WatchForNewDay();
}

void LoadConigDataMrg::RestoreOnNewDay() {
    PlayerDataManger& manager = PlayerDataManger::Instance();
    std::optional<UserRewardConfigDTO>& config = manager.userRewardConfigDTO;
    // `isNowDay` stands last because its true answer comes once a day. Asked with no configuration
    // loaded, it would use up the day with nothing restored.
    if (!config || !DayHasCome(kLastLaunchDay) || !isNowDay()) return;
    if (const Config pristine = LoadPristine()) RestoreDayLimits(*pristine, *config);
    Store(*config);
    manager.SaveRewardMap(*config);
}

void LoadConigDataMrg::GetRewardSucess(const RewardTier& tier) {
    if (!tier) return;
    // The tier must be one that the loaded configuration shares. A copy would be counted down, but
    // the stored limits would not change.
    CountDown(tier->dayLimit);
    CountDown(tier->lifeLimit);
    if (const Config& config = PlayerDataManger::Instance().userRewardConfigDTO) Store(*config);
}

bool LoadConigDataMrg::isNowDay() {
    Log::Info(fmt::format("上一天：{}==今天：{}", Stored<int>(kLastLaunchDay).Get(), NetToday().dayOfYear));
    return DayChanged(kLastLaunchDay);
}

std::string LoadConigDataMrg::TextDecrypt(std::string_view text, std::string_view key) {
    return Scrambled(text, key);
}

Config LoadConigDataMrg::RefreshData() {
    // Both copies are parsed afresh from the store, so tiers that screens hold are untouched.
    // Storing the result is left to the caller.
    const Config pristine = LoadPristine();
    Config current = Load(kCurrentKey);
    if (!current) EngineLog::Error("nowjson 空");
    if (pristine && current) RestoreDayLimits(*pristine, *current);
    return current;
}

}  // namespace pw
