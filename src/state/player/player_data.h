#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "state/player/key_names.h"
#include "state/player/level_run.h"
#include "state/player/stored.h"

namespace pw {

/// The player's saved counters, the game's tuning numbers, and the level being played.
///
/// A setter sends the event named beside it, with the stored value.
class PlayerData : public LevelRun {
public:
    static constexpr int AllMountainNumber = 7;  // the kinds that are drawn at random
    static constexpr int FistGetStrength = 15;   // energy at the first start
    static constexpr int MaxStrength = 10;       // energy regenerates up to here
    static constexpr int RecoveryTime = 5;       // minutes for a point of energy
    static constexpr float ScaleFactor = 0.24f;  // from a distance to the ideal plank length
    static constexpr int AllCarNumber = 9;
    static constexpr int Scen_Levev_Max = 16;    // levels on a page of the map
    static constexpr int WheelLevelLock = 20;    // the lucky wheel's first level
    static constexpr int GudieMainFormLeve = 3;  // the home screen's guide ends after it
    static constexpr int ShowInterAdLevel = 5;   // where interstitials and keys begin

    static constexpr std::array<std::string_view, 25> AllFruitName = {
        "orange",    "grape",     "watermelon", "strawberry", "lemon",   "banana", "apple",
        "kiwifruit", "papaya",    "pumpkin",    "eggplant",   "avocado", "pepper", "carambola",
        "pineapple", "carrot",    "pear",       "corn",       "mango",   "durian", "pitaya",
        "cabbage",   "blueberry", "litchi",     "tomato"};

    // The kinds and amounts of the map's prizes, and the mountain counts, from level 1 on.
    static constexpr std::array AllLevelRewardType = {1, 1, 2, 2, 1, 1, 2, 1, 1, 2,
                                                      1, 1, 2, 1, 1, 2, 1, 1, 1, 2};
    static constexpr std::array AllLevelReward = {10, 20, 1, 1,   30,  40, 1,   60,  70,  1,
                                                  80, 90, 1, 100, 110, 1,  120, 120, 150, 1};
    static constexpr std::array MountainNums = {6, 5, 7, 5, 5, 7, 7, 9, 11, 10, 10, 13, 13, 13, 16};

    PlayerData();
    static PlayerData& Intance();

    /// Energy, from 0 to 99. `StrengthChange`; the energy clock is told as well.
    int Strength();
    void SetStrength(int value);

    /// From 1. `LevelChange`.
    int GameLevel();
    void SetGameLevel(int value);

    /// The level of the guides and of its own scenery; a level stored below 1 reads as this one.
    bool IsFirstLevel() { return GameLevel() == 1; }

    /// The older cash balance, read no higher than the reward configuration's cap. `MonyChange`.
    float Mony() const;
    void SetMony(float value);

    /// Keys, which are the slot machine's tickets. `RaffleCardNumberChange`.
    int RaffleCardNumber();
    void SetRaffleCardNumber(int value);

    /// `GoldChange`.
    int GoldNumber() const { return gold_.Get(); }
    void SetGoldNumber(int value);

    /// `ShowNewScore`.
    int NowMyScore() const { return score_.Get(); }
    void SetNowMyScore(int value);

    int BastScore() const { return bestScore_.Get(); }
    void SetBastScore(int value) { bestScore_.Set(value); }

    /// The slot machine's offers of a sure win, made today.
    int HadUseWillBeInNumber();
    void SetHadUseWillBeInNumber(int value) { sureWinOffers_.Set(value); }

    int SupplyBoxAdShowTimes() const { return supplyBoxAds_.Get(); }
    void SetSupplyBoxAdShowTimes(int value) { supplyBoxAds_.Set(value); }

    /// Adds one of the fruit, whatever the number. `MonyChange`, on which the bars refresh.
    void SetFruit(std::string_view fruitName, int number = 1);
    int GetFruit(std::string_view fruitName) const;

    /// How many kinds of fruit the player has.
    int HadFruitShow() const;

    /// The current level's mountain count, which it also puts in `LevelSpwanMountainNumber`.
    int LevelMountainNumber();

    /// A random gap between two mountains.
    float Distance() const;

    // Prototypes to clone.
    Ref<Node> LoadMountain(int type);  // of kind 1 to 9, or a random one for 0 and below
    Ref<Node> AddScoreItem();
    Ref<Node> CenterItemRoot();

    /// Has the in-level screen, which listens to `progressChanged` while it is open, show the progress.
    void ChangePross() const { progressChanged(); }
    Signal<> progressChanged;

    const std::string shareLink;
    std::string appVersionName;

private:
    Stored<int> strength_{KeyName::strengthNumber};
    Stored<int> level_{KeyName::GameLevel};
    Stored<float> money_{KeyName::HadMony};
    Stored<int> keys_{KeyName::RaffleCardNumber};
    Stored<int> gold_{KeyName::GoldNumber};
    Stored<int> score_{KeyName::MyScore};
    Stored<int> bestScore_{"bestScore"};
    Stored<int> sureWinOffers_{KeyName::HadUseWillBeInNumber};
    Stored<int> supplyBoxAds_{KeyName::TodayShowSupplyBoxADTimes};
};

}  // namespace pw
