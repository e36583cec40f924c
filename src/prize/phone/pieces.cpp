#include "prize/phone/pieces.h"

#include <memory>
#include <utility>

#include "core/timing/time_out.h"
#include "state/net/reply.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"

namespace pw {
namespace {

constexpr int kRecordWaitMillis = 8000;

Stored<int> StoredState(PhonePrize prize) {
    return Stored<int>(prize == PhonePrize::Phone ? KeyNameSaverData::Arewd1Btn_CanOpen
                                                  : KeyNameSaverData::Arewd2Btn_CanOpen);
}

}  // namespace

int PiecesOf(PhonePrize prize) {
    const PhoneModuieData& data = PhoneModuieData::Instance();
    return prize == PhonePrize::Phone ? data.AllphoneFragment() : data.AllgiftFragment();
}

RedeemState RedeemStateOf(PhonePrize prize) { return RedeemState{StoredState(prize).Get()}; }

void SetRedeemState(PhonePrize prize, RedeemState state) { StoredState(prize).Set(static_cast<int>(state)); }

void AddPieces(int phone, int earphones) {
    PhoneModuieData& data = PhoneModuieData::Instance();
    data.SetAllgiftFragment(data.AllgiftFragment() + earphones);
    data.SetAllphoneFragment(data.AllphoneFragment() + phone);
}

void CreditPieces(const RewardTier& tier) {
    AddPieces(tier->phoneFragment, tier->giftFragment);
    LoadConigDataMrg::GetRewardSucess(tier);
}

void RecordPiecesOnServer(Component& owner, const RewardTier& tier, Action done) {
    const auto finish = [pending = std::make_shared<Action>(std::move(done))] {
        if (const Action once = std::exchange(*pending, {})) once();
    };
    TimeOutDealwith().TimeDealWith(owner, finish, kRecordWaitMillis);
    PlayerDataManger::Instance().NowUseRewardConfigDTO = tier;
    GameHttpNet::Instance().UserRewardRecord([finish](const std::string& reply) {
        AdoptServerPieces(reply);
        finish();
    });
}

std::optional<UserRewardRecordSuccessDTO> AdoptServerPieces(std::string_view reply) {
    auto record = ReadReply<UserRewardRecordSuccessDTO>("UserRewardRecord", reply);
    if (!record || !record->succRequestIdList) return std::nullopt;
    PhoneModuieData::Instance().SetAllgiftFragment(record->giftFragment);
    PhoneModuieData::Instance().SetAllphoneFragment(record->phoneFragment);
    return record;
}

}  // namespace pw
