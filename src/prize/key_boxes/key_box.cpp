/*
 * Runs one prize box from the tap to the payment. Open takes a key, draws the reward and holds it
 * as a prize; then the box rattles, shrinks away and gives place to the reward panel. SendReward
 * sends copies of the icon flying and finally pays the held prize. A box without a reward goes
 * through the same motions but sends and pays nothing. The steps form a chain of timers and
 * tweens, so their durations add up to kShowSeconds.
 */
#include "prize/key_boxes/key_box.h"

#include <utility>

#include "assets/audio/audio_manager.h"
#include "assets/texts/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "menus/older/float_balance.h"
#include "prize/key_boxes/key_box_form.h"
#include "state/player/player_data.h"
#include "ui/common/phone_opener.h"
#include "ui/moves/held_prizes.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kNoKeyText = 251;
constexpr int kShadowMillis = 700, kRattleMillis = 700;
constexpr float kShrinkDelay = 0.2f, kShrinkSeconds = 0.1f;
constexpr float kGrowSeconds = 0.25f, kOvershoot = 1.1f, kSettleSeconds = 0.13f;

constexpr int kCopies = 5;
constexpr float kCopyInterval = 0.05f, kFlightSeconds = 0.8f;
constexpr float kPuffScale = 2, kPuffSeconds = 0.2f;

// From the tap to the last copy's launch, when the box pays.
constexpr float kShowSeconds = kRattleMillis / 1000.f + kShrinkDelay + kShrinkSeconds + kGrowSeconds +
                               kSettleSeconds + kCopies * kCopyInterval;

// Reads back the three values that Open stores, so the key names must agree in both places. The
// kind travels as the enum's number.
void PayKeyBoxPrize(const Json& prize, PrizeId) {
    GrantKeyBoxReward({static_cast<boxRewardType>(prize.At("kind").AsInt()), prize.At("cash").AsFloat(),
                       prize.At("gold").AsInt()});
}

const PrizeKind kKeyBoxPrize{"keyBox", &PayKeyBoxPrize};

}  // namespace

PW_COMPONENT(KeyBoxItem);

void KeyBoxItem::Init(Ref<KeyBoxOpenFormCtrl> form) {
    ctrl = form;
    box = Child("box");
    boxAni = box->Get<Animator>();
    yingyin = Child("yinying");
    rewardRoot = Child("rewardRoot");
    rewardType = Child("rewardRoot/rewardType");
    BindClick("ItemBtn", &KeyBoxItem::Open);

    box->SetActive(true);
    rewardRoot->SetActive(false);
    yingyin->SetActive(false);
    AfterMillis(kShadowMillis, {this, [this] {
                                    // The shadow appears late, and not at all if the box was
                                    // opened in the meantime: Open hides it, and this timer must
                                    // not bring it back.
                                    if (Exists()) yingyin->SetActive(!boxHadOpen);
                                }});
}

void KeyBoxItem::Close() { UndoBindings(); }

void KeyBoxItem::Open() {
    PlayerData& player = PlayerData::Intance();
    // Comes before boxHadOpen is set, so a tap without a key leaves the box closed and usable.
    if (player.RaffleCardNumber() <= 0)
        return UIBase::Instance().ShowToast(ResManager::GetFernhollowStringById(kNoKeyText));
    // A second tap on the same box ends here and costs no key.
    if (std::exchange(boxHadOpen, true)) return;

    reward_ = GetRewardType();
    // Held before the key is spent and the show starts. The show lasts 0.7 + 0.2 + 0.1 + 0.25 +
    // 0.13 + 5 x 0.05 = 1.63 seconds, up to the call of PayPrize; a change to the animation must
    // keep that sum in step.
    if (reward_.ItemRewardType != boxRewardType::nothing)
        prize_ = HoldPrize(*this, kKeyBoxPrize,
                           Json::Object({{"kind", static_cast<int>(reward_.ItemRewardType)},
                                         {"cash", reward_.needAddMoney},
                                         {"gold", reward_.needAddGold}}),
                           kShowSeconds);
    FillPanel();
    ctrl->BtnCanTouch();
    // Lower the count before the form redraws its keys.
    player.SetRaffleCardNumber(player.RaffleCardNumber() - 1);
    ctrl->ShowKeySpriteType();
    yingyin->SetActive(false);
    boxAni->SetFlag("BoxOpen", true);
    AfterMillis(kRattleMillis, {this, &KeyBoxItem::Shrink});
}

void KeyBoxItem::FillPanel() {
    if (reward_.ItemRewardType == boxRewardType::nothing) return;
    // Whatever is neither gold nor nothing is shown as cash, with two decimals.
    const bool gold = reward_.ItemRewardType == boxRewardType::gold;
    const Ref<Image> icon = rewardType->Get<Image>();
    icon->SetSprite(Sprite::Load(gold ? "UI/keybox_gold" : "UI/keybox_money"));
    icon->SetNativeSize();
    Child<Label>("rewardRoot/Text")
        ->SetText(gold ? std::to_string(reward_.needAddGold) : TwoDecimals(reward_.needAddMoney));
}

void KeyBoxItem::Shrink() {
    if (!Exists()) return;
    AudioManager::Instance().PlayTones(AudioTones::chest_opened);
    // The animator is switched off and the tilt of the rattle removed, so that the tween alone
    // moves the box from an upright pose.
    boxAni->SetEnabled(false);
    box->SetLocalEuler(Vec3(0));
    Tweens::Scale(box, 0, kShrinkSeconds).After(kShrinkDelay).Linear().Then({this, &KeyBoxItem::Reveal});
}

void KeyBoxItem::Reveal() {
    box->SetActive(false);
    rewardRoot->SetActive(true);
    // Starts invisible, grows to 1.1 times its size while fading in, then settles back to 1.
    rewardRoot->SetLocalScale(0);
    SetOpacity(*rewardRoot, 0);
    Sequence(this)
        .Append(Tweens::Scale(rewardRoot, kOvershoot, kGrowSeconds).Linear())
        .Join(Tweens::Fade(rewardRoot, 1, kGrowSeconds))
        .Append(Tweens::Scale(rewardRoot, 1, kSettleSeconds).Linear())
        .Call({this, &KeyBoxItem::SendReward});
}

void KeyBoxItem::SendReward() {
    if (reward_.ItemRewardType == boxRewardType::nothing) return;
    // The method calls itself again every 0.05 seconds. Calls one to five launch a copy each, and
    // the sixth pays. With 0.8 seconds of flight, the payment comes before the first copy lands.
    if (spwanNum == kCopies) return PayPrize(prize_);
    ++spwanNum;
    LaunchCopy();
    CallLater(&KeyBoxItem::SendReward, kCopyInterval);
}

void KeyBoxItem::LaunchCopy() {
    const Ref<Node> copy = rewardType->Clone(Child("spwanFlyRoot"));
    copy->SetPosition(Child("flyCenter")->Position());
    copy->SetLocalScale(1);
    // The sequence belongs to the copy, not to the box: it flies to the target, swells to double
    // size while fading, and then destroys its own node, one second after launch.
    Sequence(copy)
        .Append(
            Tweens::MoveAlong(copy, {ctrl->FlightTarget(reward_.ItemRewardType)}, kFlightSeconds).Linear())
        .Append(Tweens::Scale(copy, kPuffScale, kPuffSeconds).Linear())
        .Join(Tweens::Fade(copy, 0, kPuffSeconds).Linear())
        .Call({copy.Get(), &Node::Destroy});
}

}  // namespace pw
