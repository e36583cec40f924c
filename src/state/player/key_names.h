#pragma once

#include <string_view>

#include "assets/audio/sound_switches.h"

/// The game's stored keys, event names and reward scenes. Saves rely on the texts: never change one.
namespace pw::KeyName {

// Stored integers.
inline constexpr std::string_view GameLevel = "GameLevel";
inline constexpr std::string_view RaffleCardNumber = "RaffleCardNumber";
inline constexpr std::string_view GoldNumber = "GoldNumber";
inline constexpr std::string_view HadUseWillBeInNumber = "HadUseWillBeInNumber";
inline constexpr std::string_view strengthNumber = "strengthNumber";
inline constexpr std::string_view MyScore = "MyScore";
inline constexpr std::string_view TodayShowSupplyBoxADTimes = "TodayShowSupplyBoxADTimes";
inline constexpr std::string_view hadShowGuidWatch = "hadShowGuidWatch";
inline constexpr std::string_view guidCathout = "guidCathout";
inline constexpr std::string_view nowLockingCar = "nowLockingCar";
inline constexpr std::string_view mainPlayLevel = "mainPlayLevel";
inline constexpr std::string_view PhoneGuide = "PhoneGuide";
inline constexpr std::string_view UseCar = "UseCar";
inline constexpr std::string_view ShoKeyTipForm = "ShoKeyTipForm";
inline constexpr std::string_view ShareFingerClicked = "ShareFingerClicked";

// Stored switches, where 0 means on. The sound system reads them too.
inline constexpr std::string_view musicOn = SoundSwitch::music;
inline constexpr std::string_view soundOn = SoundSwitch::effects;

// A stored float.
inline constexpr std::string_view HadMony = "HadMony";

// Both a stored key and an event.
inline constexpr std::string_view ShareClick = "ShareClick";
inline constexpr std::string_view CashGuideEnd = "CashGuideEnd";

// Prefixes of stored integers; the owning screen appends a separator and a number.
inline constexpr std::string_view carUnlockPross = "carUnlockPross";
inline constexpr std::string_view carHadUnlock = "carHadUnlock";
inline constexpr std::string_view carHadUnlockADSKey = "carHadUnlockADSKey";
inline constexpr std::string_view LevelItemRewardGet = "LevelItemRewardGet";

// Events without a payload.
inline constexpr std::string_view BonusShow = "BonusShow";
inline constexpr std::string_view redPackeOpen_ad = "redPackeOpen_ad";
inline constexpr std::string_view MountainReset = "MountainReset";
inline constexpr std::string_view BonusChange = "BonusChange";

// Events with an int.
inline constexpr std::string_view RaffleCardNumberChange = "RaffleCardNumberChange";
inline constexpr std::string_view LevelChange = "LevelChange";
inline constexpr std::string_view GoldChange = "GoldChange";
inline constexpr std::string_view ShowNewScore = "ShowNewScore";
inline constexpr std::string_view StrengthChange = "StrengthChange";
inline constexpr std::string_view AddStrengthShow = "AddStrengthShow";
inline constexpr std::string_view ShowUseCar = "ShowUseCar";

// Events with a float.
inline constexpr std::string_view MonyChange = "MonyChange";
inline constexpr std::string_view AddMoneyShow = "AddMoneyShow";

// Events with a bool.
inline constexpr std::string_view GameReset = "GameReset";
inline constexpr std::string_view GameInit = "GameInit";
inline constexpr std::string_view ZhongxinSetScale = "ZhongxinSetScale";

// Events with other payloads.
inline constexpr std::string_view AddScore = "score";                   // a screen point
inline constexpr std::string_view AddStrengthTime = "AddStrengthTime";  // a std::string

// Reward scenes.
inline constexpr std::string_view pass_level_fruit = "pass_level_fruit";
inline constexpr std::string_view finished_level_gold_coin = "finished_level_gold_coin";
inline constexpr std::string_view finished_level_bonus = "finished_level_bonus";
inline constexpr std::string_view pass_level_red_packet = "pass_level_bonus";
inline constexpr std::string_view pass_level_ticket = "pass_level_ticket";

// Reserved: nothing reads or sends these.
inline constexpr std::string_view MyName = "MyName";
inline constexpr std::string_view GotUserDataFirst = "GotUserDataFirst";
inline constexpr std::string_view NewCashoutUser = "NewUser";
inline constexpr std::string_view ShowSupplyBoxTimes = "ShowSupplyBoxTimes";
inline constexpr std::string_view NeedGuideCashout = "NeedGuideCashout";
inline constexpr std::string_view Bonus = "Bonus";
inline constexpr std::string_view RL = "RL";
inline constexpr std::string_view PayAccountSuffix = "Account";
inline constexpr std::string_view PayNameSuffix = "Name";
inline constexpr std::string_view DANAAccount = "DADAAccount";
inline constexpr std::string_view SHOPEEAccount = "SHOPEEAccount";
inline constexpr std::string_view TimeZoneId = "TimezoneId";
inline constexpr std::string_view HaveUserData = "HaveUserData";
inline constexpr std::string_view FirstCongratulations = "FirstCongratulations";
inline constexpr std::string_view FirstFromSucces = "FirstFromSucces";
inline constexpr std::string_view CashOutOk = "CashOutOk";
inline constexpr std::string_view currencySymbol = "currencySymbol";
inline constexpr std::string_view ExchangeRatio = "ExchangeRatio";
inline constexpr std::string_view SupplyBoxTipOpen = "SupplyBoxTipOpen";
inline constexpr std::string_view CashOutClean = "CashOutClean";
inline constexpr std::string_view CloseCashOutForm = "CloseCashOutForm";
inline constexpr std::string_view CashoutCountDown = "CashoutCountDown";

}  // namespace pw::KeyName

/// The phone prize page's reward scenes and stored keys.
namespace pw::KeyNameSaverData {

inline constexpr std::string_view sign_in = "lottery_wheel_sign_in_1";
inline constexpr std::string_view lottery_wheel_70_less = "lottery_wheel_70_less_1";  // the scripted spins
inline constexpr std::string_view lottery_wheel_70_greater =
    "lottery_wheel_70_greater_1";  // the spins after them
inline constexpr std::string_view lottery_wheel_task_3 = "lottery_wheel_task_1";

inline constexpr std::string_view Had_lottery_All = "Had_lottery_All";  // spins made
inline constexpr std::string_view Had_WathTV_All = "Had_WathTV_All";    // advertisements watched for a spin
inline constexpr int ShowAdsMaxNumber = 500;                            // no more are offered from here on
inline constexpr std::string_view LastDay = "LastDay";
inline constexpr std::string_view HadSignDay = "HadSignDay";
inline constexpr std::string_view ToDayHadSign = "ToDayHadSign";
inline constexpr std::string_view AllgiftFragment = "AllgiftFragment";  // earphone pieces
inline constexpr std::string_view AllphoneFragment = "AllphoneFragment";
inline constexpr std::string_view LotteryNumber = "LotteryNumber";          // spins in hand
inline constexpr std::string_view Arewd1Btn_CanOpen = "Arewd1Btn_CanOpen";  // the phone's redeem state
inline constexpr std::string_view Arewd2Btn_CanOpen = "Arewd2Btn_CanOpen";  // the earphones' redeem state

}  // namespace pw::KeyNameSaverData

/// Stored keys of the reward services.
namespace pw::SaveKey {

inline constexpr std::string_view MyGoldCoin = "MyGoldCoin";
inline constexpr std::string_view MyBonus = "MyBonus";
inline constexpr std::string_view requestId = "requestId";

}  // namespace pw::SaveKey
