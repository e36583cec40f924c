#include "monkey/monkey.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/data/date_time.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/service_settings.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr size_t kActionsTold = 25;
constexpr int kActionsBetweenReturns = 40;  // on average

/// 0 is a fresh install. The others lie just before a guide, a new car, the wheel and the last car.
constexpr int kStartLevels[] = {0, 0, 0, 2, 3, 4, 5, 9, 19, 20, 20, 45};
constexpr int kBalances[] = {55, 105, 1500, 99'990};
constexpr int kFrameRates[] = {10, 15, 15, 20, 30, 60};
constexpr const char* kSizes[] = {"750x1334", "750x1334", "1080x2400", "1536x2048", "450x800"};
constexpr const char* kLanguages[] = {"en", "en", "en", "de", "ar", "ru", "ja", "th", "hi", "pt-BR", "zh-TW"};

/// The level's own, and those that only pass by.
constexpr std::string_view kScreensInPlay[] = {UIFormName::GamePlayForm, UIFormName::ToastForm,
                                               "Prefab/Item_Toast", UIPathName::PhoneTost, "Standin/Copied"};

}  // namespace

Monkey::Monkey(uint64_t seed) : dice_(seed), server_(folder_.Path(), kServerKey.Get()) {
    robot_.options.engine = {.seed = seed, .clock = ParseIsoDate("2026-03-01T09:00:00Z")};
    robot_.options.beforeFirstScene = [] { EngineLog::SetEcho(false); };
    robot_.Configure(Settings::kSaveDir, folder_.Path());
    robot_.Configure(kServerUrl, server_.Url());
    ChoosePlayer();
}

Monkey::~Monkey() {
    robot_.Quit();
    Faults::Take();
}

void Monkey::ChoosePlayer() {
    const int level = dice_.Pick(kStartLevels), frameRate = dice_.Pick(kFrameRates);
    const std::string size = dice_.Pick(kSizes), language = dice_.Pick(kLanguages);
    const bool cashMode = !dice_.OneIn(5), rich = level > 0 && dice_.OneIn(2);
    player_ = fmt::format("level {}, {} frames a second, {}, {}, cash mode {}, rich {}", level, frameRate,
                          size, language, cashMode, rich);

    robot_.SetFrameRate(frameRate);
    robot_.Configure(Settings::kSize, size);
    robot_.Configure(Settings::kLanguage, language);
    robot_.Configure(Settings::kNoCashMode, cashMode ? "0" : "1");
    if (level > 0) robot_.SaveAtLevel(level);
    if (dice_.OneIn(3)) {
        robot_.Store("strengthInit", 1);
        robot_.Store(KeyName::strengthNumber, dice_.Below(3));
    }
    if (rich) MakeRich(level);
}

// What would take a player days, and stands before the screens of withdrawal, unbinding and prizes.
void Monkey::MakeRich(int level) {
    const std::string account = dice_.OneIn(2) ? "shared@example.com" : "own@example.com";
    robot_.Store("PAYPALAccount", account);
    robot_.Store(KeyNameSaverData::AllphoneFragment, 99);
    robot_.Store(KeyNameSaverData::AllgiftFragment, 99);
    robot_.Store(KeyName::GoldNumber, 5000);
    robot_.Store(KeyName::mainPlayLevel, std::max(level - 4, 1));
    server_.EditPlayer(robot_.Sdk().DeviceId(), [balance = dice_.Pick(kBalances)](standin::Player& player) {
        player.balance = balance;
        for (const char* id : {"a", "b"})
            player.surveys.push_back({.id = id, .status = standin::SurveyOrder::kClaimable, .reward = 35});
    });
}

// From every state that it meets, the first time, and now and then from any: a state met before may have
// been reached by another way, and hide something else.
void Monkey::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        Act();
        Check();
        const bool now = dice_.OneIn(kActionsBetweenReturns);
        const std::string state = StateNow();
        if (states_.insert(state).second || now || done == actions) ReturnToPlay(state);
    }
    robot_.Quit();
    for (const Fault& fault : Faults::Take()) throw RobotError("at the quit: " + fault.detail);
}

void Monkey::Check() {
    for (const Fault& fault : robot_.TakeFaults())
        throw RobotError(fmt::format("{} fault: {}", fault.kind, fault.detail));

    // As stored, since some getters would hide a negative figure.
    for (const std::string_view key : {KeyName::strengthNumber, KeyName::GoldNumber,
                                       KeyName::RaffleCardNumber, KeyNameSaverData::LotteryNumber,
                                       KeyNameSaverData::AllphoneFragment, KeyNameSaverData::AllgiftFragment})
        if (Preferences::GetInt(key) < 0) throw RobotError(fmt::format("{} is negative", key));
    if (CashOutData::Instance().Bonus() < 0 || Preferences::GetFloat(KeyName::HadMony) < 0 ||
        ServerBalance() < 0)
        throw RobotError("a balance is negative");

    const int level = PlayerData::Intance().GameLevel(), before = std::exchange(level_, level);
    if (before != 0 && level != before && level != before + 1)
        throw RobotError(fmt::format("the level went from {} to {}", before, level));

    if (onScreen)
        for (const std::string& screen : robot_.Screens()) onScreen(screen);
}

/// The screens from the bottom to the top, less those that only pass by, and whether the level takes a press.
std::string Monkey::StateNow() {
    std::vector<std::string> screens = robot_.Screens();
    std::erase_if(screens, [](const std::string& screen) {
        return screen != UIFormName::GamePlayForm && std::ranges::count(kScreensInPlay, screen) > 0;
    });
    return fmt::format("{}{}", fmt::join(screens, " "), robot_.IsReadyToPlay() ? ", in play" : "");
}

// The server stays as it is: the way back must not depend on it. Energy does take an advertisement.
void Monkey::ReturnToPlay(const std::string& from) {
    Note("return to play from " + from);
    robot_.Release();
    robot_.Focus(true);
    robot_.Sdk().SetAdMode(AdMode::Reward);
    robot_.RunFrames(1);
    robot_.ReachTurn();

    CheckInPlay();

    // A press that is taken proves little: the plank must land and the car cross.
    robot_.Cross();
    Check();
    ++returns_;
}

void Monkey::CheckInPlay() {
    if (!robot_.Sees(UIFormName::GamePlayForm) || !PlayerData::Intance().car)
        throw RobotError("the level takes a press without its screen or its car");
    for (const std::string& screen : robot_.Screens())
        if (std::ranges::count(kScreensInPlay, screen) == 0) throw RobotError(screen + " was left behind");

    const Decimal shown = CashOutData::Instance().Bonus(), held = ServerBalance();
    if (shown > held && !replyMayBeLost_)
        throw RobotError(
            fmt::format("the game has {} coins, the server {}", shown.ToString(), held.ToString()));
}

Decimal Monkey::ServerBalance() { return server_.PlayerOf(robot_.Sdk().DeviceId()).balance; }

void Monkey::Note(std::string what) {
    lastActions_.push_back(std::move(what));
    if (lastActions_.size() > kActionsTold) lastActions_.pop_front();
}

std::string Monkey::Story() {
    const auto screens = robot_.IsRunning() ? robot_.Screens() : std::vector<std::string>();
    std::string story =
        fmt::format("  player: {}\n  last actions:\n    {}\n  screens: {}\n  buttons:", player_,
                    fmt::join(lastActions_, "\n    "), fmt::join(screens, ", "));
    if (robot_.IsRunning())
        for (const Robot::Target& target : robot_.Targets()) story += " " + target.path;
    return story;
}

}  // namespace pw
