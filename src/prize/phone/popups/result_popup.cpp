/*
 * Shows the outcome of a spin or a task on a card and hands control back to the page once it is
 * acknowledged. Init fills the card in the frame that opens it; after a spin, the whole pop-up
 * starts out transparent and fades in later. The source given at opening decides both that delay
 * and which page method is called at the end.
 */
#include "prize/phone/popups/result_popup.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "state/main_object.h"
#include "state/player/player_data.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr float kBeatSeconds = 0.35f;
constexpr float kAppearSeconds = 0.2f;
constexpr float kAppearScale = 0.7f;

}  // namespace

PW_COMPONENT(PhoneRewardCtrl);

void PhoneRewardCtrl::Open(PhoneModuieCtrl& page, PhonePrize prize, int count, Source source) {
    OpenOverPage(UIPathName::PhoneReward)->Get<PhoneRewardCtrl>()->Init(page, prize, count, source);
}

void PhoneRewardCtrl::Init(PhoneModuieCtrl& page, PhonePrize RewardType, int count, Source source) {
    Present(page);
    source_ = source;
    Bg = Child("Bg");
    XieBg = Child("XieBg");
    CloseBtne = XieBg->Child("CloseBtn");
    XiexieBtn = XieBg->Child("Okbtn");
    // The hidden card's two buttons are bound as well, so all three lead to the same handler.
    for (const Ref<Node>& button : {YesButton, CloseBtne, XiexieBtn})
        BindClick(button, &PhoneRewardCtrl::Acknowledge);
    Bg->SetActive(true);
    XieBg->SetActive(false);
    if (source == Source::Spin) AppearAfterBeat();

    switch (RewardType) {
        case PhonePrize::Phone: return ShowPieces(RewardType, "phone_spin_pop_iphone", count);
        case PhonePrize::Earphones: return ShowPieces(RewardType, "phone_spin_pop_Air", count);
        // The energy is given as the card opens, so it does not depend on the card being
        // acknowledged.
        case PhonePrize::None: return GiveEnergy();
    }
}

// The card covers the wheel, so the player first gets a moment to see where the highlight stopped.
void PhoneRewardCtrl::AppearAfterBeat() {
    const Ref<CanvasGroup> all = Child<CanvasGroup>(".");
    // Takes effect at once, while the scale is set only after the wait, when nothing can be seen
    // yet. From 0.35 to 0.55 seconds the fade and the growth from 0.7 to 1 run side by side, and
    // OutBack overshoots 1 slightly before it settles.
    all->SetAlpha(0);
    Sequence(this)
        .Wait(kBeatSeconds)
        .Call([this] { Bg->SetLocalScale(kAppearScale); })
        .Append(Tweens::Fade(all, 1, kAppearSeconds))
        .Join(Tweens::Scale(Bg, 1.f, kAppearSeconds).Eased(Ease::OutBack));
}

void PhoneRewardCtrl::GiveEnergy() {
    ShowKeyedText(*libaoText, "phone_spin_nobody");
    ShowPicture(Sprite::Load("UI/heard"));
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() + 1);
}

void PhoneRewardCtrl::Acknowledge() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    UnlockBackKey();
    Dismiss();
    // The page may have closed before the card, and then there is nobody to tell.
    if (!page_) return;
    if (source_ == Source::Spin)
        page_->StarButtonCallBacke();
    else
        page_->ShowCounts();
}

}  // namespace pw
