#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/callback.h"
#include "engine/graphics/pictures/sprite.h"
#include "state/cashout/cash_out_keys.h"
#include "state/cashout/pay_type.h"
#include "state/cashout/records.h"
#include "state/player/stored.h"

namespace pw {

/// The cash-out module's saved values, and the server's answers that its screens share.
class CashOutData {
public:
    static constexpr int exchangeRate = 100;  // coins in a unit of money
    static Decimal ExchangeRatio() { return Decimal(1) / exchangeRate; }

    static CashOutData& Instance();

    /// Starts a fetch of the user data, or joins the one in flight. The callback hears whether fresh data
    /// was stored. One that is added from such a callback waits for the next fetch.
    void GetCashoutUserData(Callback<void(bool)> callback = {});

    /// The server's balance in coins. Setting it sends `BonusChange`.
    Decimal Bonus() const { return bonus_.Get(); }
    void SetBonus(Decimal coins);

    /// The balance at which chests stop paying, and whether it is reached.
    Decimal RL() const { return limit_.Get(); }
    void SetRL(Decimal coins) { limit_.Set(coins); }
    bool isRL() const { return Bonus() >= RL(); }

    std::string CurrencySymbol() const { return currency_.Get(); }
    void SetCurrencySymbol(const std::string& symbol) { currency_.Set(symbol); }

    std::string TimeZoneId() const;
    void SetTimeZoneId(std::string_view zone);

    bool EverGotUserData() const { return everGotUserData_.Get(); }
    void SetEverGotUserData(bool got) { everGotUserData_.Set(got); }

    bool IsNewCashoutUser() const { return newUser_.Get(); }
    void SetIsNewCashoutUser(bool isNew) { newUser_.Set(isNew); }

    bool SuccessWithdrawalUser() const { return hasWithdrawn_.Get(); }
    void SetSuccessWithdrawalUser(bool has) { hasWithdrawn_.Set(has); }

    /// The highest level passed.
    int PassLevel() const { return passLevel_.Get(); }
    void SetPassLevel(int level) { passLevel_.Set(level); }

    /// All that chests have paid.
    float AddUpBonus() const { return chestTotal_.Get(); }
    void SetAddUpBonus(float coins) { chestTotal_.Set(coins); }

    int ShowChestTimes() const { return chests_.Get(); }
    void SetShowChestTimes(int times) { chests_.Set(times); }

    /// Chest advertisements in this UTC day.
    int ShowChestAdTimes();
    void SetShowChestAdTimes(int times) { chestAds_.Set(times); }

    bool NeedGuideCashout() const { return guideDone_.Get() == 0; }
    void SetNeedGuideCashout(bool need) { guideDone_.Set(!need); }

    bool NeedShowCashOutDevicesTips() const { return deviceTipsDone_.Get() == 0; }
    void SetNeedShowCashOutDevicesTips(bool need) { deviceTipsDone_.Set(!need); }

    int MaxAppRecommendId() const { return newestAppSeen_.Get(); }
    void SetMaxAppRecommendId(int id) { newestAppSeen_.Set(id); }

    /// The remote switch of the recommended apps, or its last known position.
    bool AppRecommnedSwitch();
    void SetAppRecommnedSwitch(bool on) { appsOn_.Set(on); }

    int DailyTasksCompletedDays() const { return taskDays_.Get(); }
    void SetDailyTasksCompletedDays(int days) { taskDays_.Set(days); }

    /// True, and not to be set, while the network time is unknown. The first true on a date in the player's
    /// zone that is later than the last one counted counts the day and sends `UploadDailyTaskCompleted`.
    bool DailyTasksCompletedToday() const;
    void SetDailyTasksCompletedToday(bool completed);

    std::string GetCashoutAccount(PayType payType) const;
    std::string GetCashoutPayName(PayType payType) const;
    void SetCashoutAccount(PayType payType, const std::string& account, const std::string& name);

    /// The payout methods that need the holder's name.
    const std::vector<PayType>& NeedNamePayTypes() const { return needNamePayTypes; }
    const std::vector<PayType> needNamePayTypes = {PayType::JAZZCASH,  PayType::EASYPAISA, PayType::BKASH,
                                                   PayType::GOPAY,     PayType::OVO,       PayType::VISA,
                                                   PayType::MASTERCARD};

    // The choices made on the cash-out screen.
    PayType UsePayType = PayType::JAZZCASH;
    std::string BankType;
    std::optional<Bracket> selectedBracket;

    // The latest answers.
    std::optional<WithdrawRewardDTO> withdrawRewardDTO;
    std::optional<WithdrawDetailDTO> withdrawDetailDTO;
    std::optional<std::vector<WithdrawRecordDTO>> withdrawRecordDTOList;
    std::optional<std::vector<AppRecommendItemDTO>> appRecommendList;
    std::map<int, Sprite> appRecommendItemIconSprite;
    std::optional<std::vector<PollfishItemDTO>> pollfishList;
    int64_t lastGetPollfishListTimeSeconds = 0;  // by the device's clock

private:
    void OnUserData(const std::optional<WithdrawUserDTO>& user);
    void Store(const WithdrawUserDTO& user);

    bool isGettingUserData = false;
    std::vector<Callback<void(bool)>> getCashOutUserDataCallback;

    Stored<Decimal> bonus_{CashOutPPKey::Bonus};
    Stored<Decimal> limit_{CashOutPPKey::RL};
    Stored<std::string> currency_{CashOutPPKey::CurrencySymbol, "$"};  // until the server has told
    Stored<bool> everGotUserData_{CashOutPPKey::EverGotUserData};
    Stored<bool> newUser_{CashOutPPKey::NewCashoutUser};
    Stored<bool> hasWithdrawn_{CashOutPPKey::SuccessWithdrawalUser};
    Stored<int> passLevel_{CashOutPPKey::PassLevel};
    Stored<float> chestTotal_{CashOutPPKey::AddUpBonus};
    Stored<int> chests_{CashOutPPKey::ShowChestFormTimes};
    Stored<int> chestAds_{CashOutPPKey::TodayShowChestADTimes};
    Stored<int> guideDone_{CashOutPPKey::NeedGuideCashout};
    Stored<int> deviceTipsDone_{CashOutPPKey::NeedShowCashOutDevicesTips};
    Stored<int> newestAppSeen_{CashOutPPKey::MaxAppRecommendId};
    Stored<bool> appsOn_{CashOutPPKey::AppRecommendSwitch};
    Stored<int> taskDays_{CashOutPPKey::DailyTasksCompletedDays};
    Stored<std::string> lastTaskDate_{CashOutPPKey::DailyTasksLastCompletedDate};
};

}  // namespace pw
