#include "state/cashout/cash_out_data.h"

#include <utility>

#include "core/events/event_dispatcher.h"
#include "core/log.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "state/calendar/day_change.h"
#include "state/calendar/net_time.h"
#include "state/cashout/cash_out_client.h"
#include "state/sdk/base_sdk.h"
#include "state/sdk/super_sdk.h"

namespace pw {
namespace {

Stored<std::string> PayoutDetail(PayType payType, std::string_view suffix) {
    return Stored<std::string>(EnumName(payType).append(suffix));
}

constexpr std::string_view kDateForm = "yyyy-MM-dd";

/// The date in the player's zone, once the network time is known.
std::optional<DateTime> Today() {
    const auto now = NetTime::Instance().TryGetNetUtcNow();
    if (!now) return std::nullopt;
    const int64_t offset = RizadUdevEza::GetOffset(*now) / RizadUdevEza::kTicksPerMillisecond;
    return DateTime::Utc(*now + offset);
}

/// Whether a day has come since the date stored, which is nothing where it is not a date. A date out of
/// reach is brought down, in the save too.
bool IsLaterThan(const DateTime& today, const Stored<std::string>& stored) {
    const auto date = ParseIsoDate(stored.Get());
    const auto latest = date ? std::optional(CalendarDay::Of(DateTime::Utc(*date))) : std::nullopt;
    const auto within = WithinReach(latest, CalendarDay::Of(today));
    if (within != latest) stored.Set(within->Midnight().Format(kDateForm));
    return IsLaterDay(CalendarDay::Of(today), within);
}

/// A listener that fails must not leave the user data half stored.
void Announce(std::string_view event) {
    Guarded(event, [event] { EventDispatcher::Dispatch(event); });
}

void OfferApps() {
    Announce(CashOutEventName::ShowAppRecommendEntrance);
    CashOutHttpNet::Instance().AppRecommend(
        [](const auto&) { Announce(CashOutEventName::CheckShowAppRecommendEntranceRedDot); });
}

}  // namespace

CashOutData& CashOutData::Instance() { return PerRun<CashOutData>(); }

void CashOutData::GetCashoutUserData(Callback<void(bool)> callback) {
    if (callback) getCashOutUserDataCallback.push_back(std::move(callback));
    // In flight before it is sent, so that an answer that came at once could not be taken for one to come.
    if (std::exchange(isGettingUserData, true)) return;
    CashOutHttpNet::Instance().GetUserData(
        {this, &CashOutData::OnUserData},
        {.country = RizadUdevEza::Country(), .timeZone = TimeZoneId(), .userLevel = PassLevel()});
}

void CashOutData::OnUserData(const std::optional<WithdrawUserDTO>& user) {
    if (!user) Log::Info("----UserDataCallback---->返回错误");
    const bool stored = user && Guarded("user data", [&] { Store(*user); });
    for (const auto& callback : std::exchange(getCashOutUserDataCallback, {}))
        Guarded("user data callback", [&] { callback(stored); });
    isGettingUserData = false;
}

void CashOutData::Store(const WithdrawUserDTO& user) {
    SetEverGotUserData(true);
    SetCurrencySymbol(user.currency);  // first, since the bars redraw when the balance is set
    SetBonus(user.balance);
    SetTimeZoneId(user.timeZone);
    SetRL(user.rl);
    SetIsNewCashoutUser(user.newUser);
    SetDailyTasksCompletedDays(user.dailyTasksCompletedDays);
    SetDailyTasksCompletedToday(user.dailyTasksCompletedToday);

    const auto payType = ParseEnum<PayType>(user.payType);
    if (payType && !user.payAccount.empty()) SetCashoutAccount(*payType, user.payAccount, user.payName);
    SetSuccessWithdrawalUser(user.successWithdrawal);
    if (AppRecommnedSwitch() && SuccessWithdrawalUser()) OfferApps();
}

void CashOutData::SetBonus(Decimal coins) {
    bonus_.Set(coins);
    Announce(CashOutEventName::BonusChange);
}

std::string CashOutData::TimeZoneId() const { return RizadUdevEza::GetTimeZone(); }
void CashOutData::SetTimeZoneId(std::string_view zone) { RizadUdevEza::SetTimeZone(zone); }

int CashOutData::ShowChestAdTimes() {
    if (DayChanged(CashOutPPKey::LastChestAdDay, DayZone::Utc)) chestAds_.Set(0);
    return chestAds_.Get();
}

bool CashOutData::AppRecommnedSwitch() {
    const std::string answer = SuperSdk::GetKeyConfiguredValue(CashOutConfigKey::AppRecommendSwitch);
    Log::Info("AppRecommnedSwitch Result: " + answer);
    if (EqualIgnoringCase(answer, "ON")) appsOn_.Set(true);
    if (EqualIgnoringCase(answer, "OFF") || EqualIgnoringCase(answer, "NOT_CONFIGURED")) appsOn_.Set(false);
    return appsOn_.Get();
}

// The tasks of a date that a zone crossed westward shows again were done with the later one.
bool CashOutData::DailyTasksCompletedToday() const {
    const auto today = Today();
    return !today || !IsLaterThan(*today, lastTaskDate_);
}

void CashOutData::SetDailyTasksCompletedToday(bool completed) {
    const auto today = Today();
    if (!completed || !today || !IsLaterThan(*today, lastTaskDate_)) return;
    lastTaskDate_.Set(today->Format(kDateForm));
    taskDays_.Add(1);
    Announce(CashOutEventName::UploadDailyTaskCompleted);
}

std::string CashOutData::GetCashoutAccount(PayType payType) const {
    return PayoutDetail(payType, CashOutPPKey::PayAccountSuffix).Get();
}

std::string CashOutData::GetCashoutPayName(PayType payType) const {
    return PayoutDetail(payType, CashOutPPKey::PayNameSuffix).Get();
}

void CashOutData::SetCashoutAccount(PayType payType, const std::string& account, const std::string& name) {
    PayoutDetail(payType, CashOutPPKey::PayAccountSuffix).Set(account);
    PayoutDetail(payType, CashOutPPKey::PayNameSuffix).Set(name);
}

}  // namespace pw
