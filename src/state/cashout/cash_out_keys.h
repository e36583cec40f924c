/*
 * Holds the fixed texts by which the cash-out module finds its saved values, events, form
 * templates and remote settings. `CashOutData` binds most of the stored keys to its fields and
 * sends several of the events, so a text here ties together code that shares nothing else.
 */
#pragma once

#include <string_view>

/// The cash-out module's stored keys. Saves rely on the texts: never change one.
namespace pw::CashOutPPKey {

inline constexpr std::string_view EverGotUserData = "EverGotUserData";
inline constexpr std::string_view NewCashoutUser = "NewCashoutUser";
inline constexpr std::string_view ShowChestFormTimes = "ShowChestFormTimes";
// Holds the reverse of its name: 0 means the guide is still needed, and
// `SetNeedGuideCashout(false)` stores 1.
inline constexpr std::string_view NeedGuideCashout = "NeedGuideCashout";
// Goes with `LastChestAdDay`: when that shows a new UTC day, `ShowChestAdTimes` sets this count
// back to 0 before reading it.
inline constexpr std::string_view TodayShowChestADTimes = "TodayShowChestADTimes";
inline constexpr std::string_view LastChestAdDay = "LastChestAdDay";
inline constexpr std::string_view Bonus = "Bonus";
inline constexpr std::string_view RL = "RL";
inline constexpr std::string_view AddUpBonus = "AddUpBonus";
inline constexpr std::string_view PassLevel = "PassLevel";
// Not a key alone: it is appended to the enum name of the payout method, so JAZZCASH gives
// "JAZZCASHAccount". Renaming an enumerator of `PayType` would therefore lose saved accounts too.
inline constexpr std::string_view PayAccountSuffix = "Account";
inline constexpr std::string_view PayNameSuffix = "Name";
// The text has a small z, unlike the constant.
inline constexpr std::string_view TimeZoneId = "TimezoneId";
inline constexpr std::string_view CurrencySymbol = "CurrencySymbol";
// Reversed like `NeedGuideCashout`: 0 means the tips are still to be shown.
inline constexpr std::string_view NeedShowCashOutDevicesTips = "NeedShowCashOutDevicesTips";
inline constexpr std::string_view SavingPotProgress = "SavingPotProgress";
inline constexpr std::string_view LastShowSurveyTime = "LastShowSurveyTime";
inline constexpr std::string_view FirstShowSurvey = "FirstShowSurvey";
inline constexpr std::string_view MaxAppRecommendId = "MaxAppRecommendId";
inline constexpr std::string_view SuccessWithdrawalUser = "SuccessWithdrawalUser";
// The last known position of the switch, kept in the save; the entry of the same name in
// `CashOutConfigKey` is the remote setting that updates it.
inline constexpr std::string_view AppRecommendSwitch = "AppRecommendSwitch";
inline constexpr std::string_view DailyTasksCompletedDays = "DailyTasksCompletedDays";
// A date such as "2024-03-09" in the player's zone. A text that is not a date counts as no day
// done.
inline constexpr std::string_view DailyTasksLastCompletedDate = "DailyTasksLastCompletedDate";

}  // namespace pw::CashOutPPKey

/// The cash-out module's events.
namespace pw::CashOutEventName {

// Sent at each `SetBonus`, even when the balance stays the same.
inline constexpr std::string_view BonusChange = "BonusChange";
inline constexpr std::string_view OpenChestViewHide = "OpenChestViewHide";
inline constexpr std::string_view OnCashOutFormClosed = "OnCashOutFormClosed";
// Sent before the app list is requested, so a listener may find no list yet.
inline constexpr std::string_view ShowAppRecommendEntrance = "ShowAppRecommendEntrance";
// Sent once the app list request is answered, whether or not it succeeded.
inline constexpr std::string_view CheckShowAppRecommendEntranceRedDot = "CheckShowAppRecommendEntranceRedDot";
inline constexpr std::string_view UploadSurveyOrder = "UploadSurveyOrder";
inline constexpr std::string_view ConfirmAllSurveySuccess = "ConfirmAllSurveySuccess";
inline constexpr std::string_view ShowFlyCoinsAnim = "ShowFlyCoinsAnim";
// Sent after the date is stored. The upload first checks that date and would end at once if the
// event came earlier.
inline constexpr std::string_view UploadDailyTaskCompleted = "UploadDailyTaskCompleted";

}  // namespace pw::CashOutEventName

/// The template paths of the cash-out module's forms.
namespace pw::CashOutFormPath {

inline constexpr std::string_view OpenChestForm = "Form/Canvas_OpenChestForm";
inline constexpr std::string_view NetLoading = "Form/Canvas_NetLoading";
inline constexpr std::string_view NewCashOutForm = "Form/Canvas_NewCashOutForm";
inline constexpr std::string_view InformationForm = "Form/Canvas_InformationForm";
inline constexpr std::string_view MyRecordForm = "Form/Canvas_MyRecordForm";
inline constexpr std::string_view WithdrawalForm = "Form/Canvas_WithdrawalForm";
// The path says "WithdrawTips", not "WithdrawalTips"; it has to match the template.
inline constexpr std::string_view WithdrawalTipsForm = "Form/Canvas_WithdrawTipsForm";
inline constexpr std::string_view CongratulationForm = "Form/Canvas_CongratulationForm";
inline constexpr std::string_view DevicesTipsForm = "Form/Canvas_DevicesTipsForm";
inline constexpr std::string_view UnbindDevicesForm = "Form/Canvas_UnbindDevicesForm";
inline constexpr std::string_view UnbindConfirmForm = "Form/Canvas_UnbindConfirmForm";
inline constexpr std::string_view UnbindNoticeForm = "Form/Canvas_UnbindNoticeForm";
inline constexpr std::string_view AppRecommendForm = "Form/Canvas_AppRecommendForm";
inline constexpr std::string_view AppRecommendRulesForm = "Form/Canvas_AppRecommendRulesForm";
inline constexpr std::string_view SurveyForm = "Form/Canvas_SurveyForm";
inline constexpr std::string_view SurveyRulesForm = "Form/Canvas_SurveyRulesForm";

}  // namespace pw::CashOutFormPath

/// The cash-out module's keys in the remote configuration.
namespace pw::CashOutConfigKey {

// "ON" turns the apps on, "OFF" or "NOT_CONFIGURED" turns them off, in either case of letters;
// another answer leaves the saved position.
inline constexpr std::string_view AppRecommendSwitch = "app_recommend_switch";

}  // namespace pw::CashOutConfigKey
