#include "menus/older/red_packet/red_packet.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "assets/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/timing/time_out.h"
#include "engine/data/record.h"
#include "engine/ui/label.h"
#include "gameplay/level/mountain.h"
#include "menus/older/float_balance.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_client.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr int kRecordWaitMillis = 8000;
constexpr float kShortfallWithoutConfig = 100;
constexpr std::string_view kRecordAnswered = "redPacketRecordAnswered";

float Shortfall() {
    const auto& config = PlayerDataManger::Instance().userRewardConfigDTO;
    if (!config) return kShortfallWithoutConfig;
    return std::max(0.f, config->redPacketCashOutLimit - PlayerData::Intance().Mony());
}

void TakePacketOffTheRoad() {
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    if (stop && std::exchange(stop->hadRed, false)) stop->hongbao->SetActive(false);
}

// The server's balance holds once it has taken the packet. Only the server's own answer settles the record,
// a refusal too, so that one that the server refuses is not sent at every launch, and one that met no
// answer, a portal's page or a server's fault is sent again at a later launch. A success without the record
// leaves the wait to the time-out.
void ReadRecord(PrizeId id, const HttpOutcome& outcome) {
    if (outcome.kind == HttpOutcome::Kind::Answered) Log::Info(outcome.body);
    const RecordReply answer = ReadRecordReply("userRewardRecordFormCallback", outcome);
    if (answer.answered) SettlePrize(id);
    if (answer.accepted) PlayerData::Intance().SetMony(answer.accepted->redPacketMoney);
    if (answer.succeeded && !answer.accepted) return;
    EventDispatcher::Dispatch(kRecordAnswered);
}

void SendRecord(const Json& prize, PrizeId id) {
    GameHttpNet::Instance().UserRewardRecord(FromJson<UserRewardRecordForm>(prize),
                                             [id](const HttpOutcome& outcome) { ReadRecord(id, outcome); });
}

const PrizeKind kPacketPrize{"redPacket", &SendRecord, PrizeKind::Payer::Server};

}  // namespace

PW_COMPONENT(RedFormCtrl);
PW_COMPONENT(RedOpenFormCtrl);

void RedPacketForm::Leave() {
    CloseSelf();
    if (openType == kThenLevelComplete) OpenForm(UIFormName::SuccessForm);
}

void RedFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/Bg/Close", &RedFormCtrl::Leave);
    BindClick("Mask/Bg/open", &RedFormCtrl::OpenButtonOnclicke);
    Listen(KeyName::redPackeOpen_ad, &RedFormCtrl::FocusChanged);
    Report(APIstatEvent::show_Hongbao);
}

void RedFormCtrl::OpenButtonOnclicke() {
    if (std::exchange(hadOpen, true)) return;
    Report(APIstatEvent::click_Hongbao);
    if (!*PlayerDataManger::useSuperSdk) return OpenPacket();

    ADtype = AdPurpose::Opening;
    OfferRewardedAd(
        *this, eEntranceType::rewaed_opend_redPacke,
        {.rewarded = {&RedFormCtrl::NoteReward}, .declined = Action(this, [this] { hadOpen = false; })});
}

// The reward is reported while the advertisement still covers the game, so the packet waits for the focus.
void RedFormCtrl::FocusChanged() {
    if (!std::exchange(hadWhatCallbacke, false)) return;
    if (ADtype == AdPurpose::Closing) Leave();
    if (ADtype == AdPurpose::Opening) OpenPacket();
}

void RedFormCtrl::OpenRedOpenInvoke() {
    CancelCalls(&RedFormCtrl::OpenRedOpenInvoke);
    OpenPacket();
}

void RedFormCtrl::OpenPacket() {
    hadOpen = hadWhatCallbacke = false;
    const auto opened = OpenForm<RedOpenFormCtrl>(UIFormName::RedOpenForm);
    CloseSelf();
    if (opened) opened->OpenType(openType);
}

void RedOpenFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/Bg/Close", &RedOpenFormCtrl::SendRecord);
    Listen(kRecordAnswered, &RedOpenFormCtrl::Finish);
    HoldThePacket();
    ShowAmounts();
    AudioManager::Instance().PlayTones(AudioTones::add_cash);
    Report(APIstatEvent::show_Hongbao_get);
    TakePacketOffTheRoad();
}

void RedOpenFormCtrl::ShowAmounts() {
    const RewardTier& tier = PhoneModuieData::Instance().RedPackeConfigDTO;
    const std::string balance =
        fmt::format("<color=#db9c4a>{0}元</color>", TwoDecimals(PlayerData::Intance().Mony()));
    Child<Label>("Mask/Bg/AddMonyText")->SetText(fmt::format("+{0}", tier ? tier->redPacketMoney : 0));
    Child<Label>("Mask/Bg/yue")->SetText(fmt::format("当前余额：{0}", balance));
    Child<Label>("Mask/Bg/chazhi")->SetText(fmt::format("还差{0}元即可提现", TwoDecimals(Shortfall())));
}

// The packet is the player's from the moment it shows: its tier is spent and its record kept, to be
// reported at the close, or by a quit or the next launch.
void RedOpenFormCtrl::HoldThePacket() {
    const RewardTier& tier = PhoneModuieData::Instance().RedPackeConfigDTO;
    PlayerDataManger::Instance().NowUseRewardConfigDTO = tier;
    prize_.reset();
    if (!tier) return;
    if (const auto record = GameHttpNet::TakeRecord())
        prize_ = HoldPrize(*this, kPacketPrize, ToJson(*record), kUntilTheEnd);
}

void RedOpenFormCtrl::SendRecord() {
    if (std::exchange(UserRewardRecordTimeOut, true)) return;
    Child("Mask/Bg/Close/Icon")->SetActive(false);
    Child("Mask/Bg/Close/Spinner")->SetActive(true);
    TimeOutDealwith().TimeDealWith(*this, {this, &RedOpenFormCtrl::Finish}, kRecordWaitMillis);
    if (prize_) return PayPrize(*prize_);
    GameHttpNet::Instance().UserRewardRecord(GameHttpNet::TakeRecord(),
                                             [](const HttpOutcome& outcome) { ReadRecord(0, outcome); });
}

void RedOpenFormCtrl::Finish() {
    if (std::exchange(UserRewardRecordTimeOut, false) && IsOpen()) Leave();
}

}  // namespace pw
