#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/cashout/records.h"
#include "state/net/reply.h"

namespace pw {

/// The client of the cash-out server. Every operation answers once, later and on the main thread; its
/// callback may be null. A failure is nothing, false or, for the raw replies, whatever came.
class CashOutHttpNet {
public:
    template <class T>
    using RecordHandler = Callback<void(const std::optional<T>&)>;
    using ResultHandler = Callback<void(bool)>;

    CashOutHttpNet();
    static CashOutHttpNet& Instance();

    // These hand over the raw reply; read it with `ReadReply` into the record named.
    void CashOutInfoConfig(ReplyHandler callback);                             // WithdrawDetailDTO
    void Withdraw(ReplyHandler callback, const WithdrawParameter& parameter);  // WithdrawResultDTO
    void WithdrawRecordInfo(ReplyHandler callback);  // a vector of WithdrawRecordDTO
    void CalRewards(ReplyHandler callback);          // WithdrawRewardDTO
    /// The same for a claim that is held until the server's own answer, which pays each id once.
    void CalRewards(OutcomeHandler callback, const CalRewardsParam& claim);
    void UnbindDevice(ReplyHandler callback, const UnbindDeviceParam& param);  // CommonResultDTO

    void GetUserData(RecordHandler<WithdrawUserDTO> callback, const UserDataParameter& parameter);
    void UserSignIn(ResultHandler callback);
    void DailyTaskCompleted(ResultHandler callback);

    /// Keeps the list in `CashOutData`.
    void AppRecommend(RecordHandler<std::vector<AppRecommendItemDTO>> callback);

    /// Keeps the list, the time and the balance in `CashOutData`.
    void GetPollfishList(RecordHandler<std::vector<PollfishItemDTO>> callback);
    void FinishPollfish(ResultHandler callback, const PollfishFinishParam& param);
    void ConfirmPollfishReward(RecordHandler<PollfishRewardDTO> callback, const PollfishConfirmParam& param);
    void GetPollfishStatus(RecordHandler<PollfishStatusDTO> callback);

    /// A claim with an id that no other install, save or claim has.
    static CalRewardsParam NewChestClaim();

    const std::string CashoutUrlHead;

private:
    void Post(std::string_view operation, std::string body, ReplyHandler handler,
              std::string_view errorLabel = "Cashout");
    void Post(std::string_view operation, std::string body, OutcomeHandler handler,
              std::string_view errorLabel = "Cashout");
};

}  // namespace pw
