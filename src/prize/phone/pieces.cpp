/*
 * Keeps the player's two piece totals and the redeem state of each prize, and brings won pieces
 * into the totals by one of two routes. The local route adds a tier's pieces at once. The server
 * route holds a record, sends it, and replaces the totals with those in the reply.
 * ReadPiecesRecord ends that route and finds the caller's action again through the per-run Waiting
 * map.
 */
#include "prize/phone/pieces.h"

#include <map>
#include <memory>
#include <utility>

#include "core/timing/time_out.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/maths/saturating.h"
#include "engine/data/record.h"
#include "state/net/reply.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr int kRecordWaitMillis = 8000;

// Only Phone is tested for, so None shares the key of the earphones.
Stored<int> StoredState(PhonePrize prize) {
    return Stored<int>(prize == PhonePrize::Phone ? KeyNameSaverData::Arewd1Btn_CanOpen
                                                  : KeyNameSaverData::Arewd2Btn_CanOpen);
}

void TakeServerPieces(const UserRewardRecordSuccessDTO& record) {
    PhoneModuieData::Instance().SetAllgiftFragment(record.giftFragment);
    PhoneModuieData::Instance().SetAllphoneFragment(record.phoneFragment);
}

/// What waits for the reply to a held record of pieces in this run.
struct Waiting {
    std::map<PrizeId, Action> done;
};

// An answer settles the record even if it was not accepted; without an answer the record stays
// held. The waiting action runs either way. It is taken out of the map before it runs, and a
// record sent again in a later run finds no entry here.
void ReadPiecesRecord(PrizeId id, const HttpOutcome& outcome) {
    const RecordReply answer = ReadRecordReply("UserRewardRecord", outcome);
    if (answer.answered) SettlePrize(id);
    if (answer.accepted) TakeServerPieces(*answer.accepted);
    if (const auto waiting = PerRun<Waiting>().done.extract(id)) waiting.mapped()();
}

// Needs nothing but the held JSON and the id, so a record from an earlier run can be sent in the
// same way.
void SendPiecesRecord(const Json& prize, PrizeId id) {
    GameHttpNet::Instance().UserRewardRecord(
        FromJson<UserRewardRecordForm>(prize),
        [id](const HttpOutcome& outcome) { ReadPiecesRecord(id, outcome); });
}

const PrizeKind kPiecesRecord{"piecesRecord", &SendPiecesRecord, PrizeKind::Payer::Server};

}  // namespace

int PiecesOf(PhonePrize prize) {
    const PhoneModuieData& data = PhoneModuieData::Instance();
    return prize == PhonePrize::Phone ? data.AllphoneFragment() : data.AllgiftFragment();
}

RedeemState RedeemStateOf(PhonePrize prize) { return RedeemState{StoredState(prize).Get()}; }

void SetRedeemState(PhonePrize prize, RedeemState state) { StoredState(prize).Set(static_cast<int>(state)); }

void AddPieces(int phone, int earphones) {
    PhoneModuieData& data = PhoneModuieData::Instance();
    data.SetAllgiftFragment(SaturatingAdd(data.AllgiftFragment(), earphones));
    data.SetAllphoneFragment(SaturatingAdd(data.AllphoneFragment(), phone));
}

// The tier must not be null, as its two counts are read straight away.
void CreditPieces(const RewardTier& tier) {
    AddPieces(tier->phoneFragment, tier->giftFragment);
    LoadConigDataMrg::GetRewardSucess(tier);
}

// The record is held from the frame that takes the tier, so that a kill before the reply leaves it to the
// next launch to send again.
void RecordPiecesOnServer(Component& owner, const RewardTier& tier, Action done) {
    // The timer and the reply hold copies that share one pending action. Whichever comes first
    // empties it before running it, so the other does nothing.
    const auto finish = [pending = std::make_shared<Action>(std::move(done))] {
        if (const Action once = std::exchange(*pending, {})) once();
    };
    TimeOutDealwith().TimeDealWith(owner, finish, kRecordWaitMillis);
    PlayerDataManger::Instance().NowUseRewardConfigDTO = tier;
    const auto record = GameHttpNet::TakeRecord();
    if (!record) {
        // Without a tier there is nothing to hold, and the server's answer still brings its totals.
        return GameHttpNet::Instance().UserRewardRecord([finish](const std::string& reply) {
            AdoptServerPieces(reply);
            finish();
        });
    }
    const PrizeId id = HoldPrize(owner, kPiecesRecord, ToJson(*record), kUntilTheEnd);
    // Entered before the record is paid, so that even a reply arriving within PayPrize would find
    // its action.
    PerRun<Waiting>().done[id] = finish;
    PayPrize(id);
}

// A reply that cannot be read, or that has no succRequestIdList, gives nothing and leaves the
// totals as they were.
std::optional<UserRewardRecordSuccessDTO> AdoptServerPieces(std::string_view reply) {
    auto record = ReadReply<UserRewardRecordSuccessDTO>("UserRewardRecord", reply);
    if (!record || !record->succRequestIdList) return std::nullopt;
    TakeServerPieces(*record);
    return record;
}

}  // namespace pw
