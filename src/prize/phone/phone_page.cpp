/*
 * Ties the phone page together: it finds the widgets, binds the buttons, builds the wheel, the
 * sections and the texts, and passes events between them. A spin sets StartBtnNotOnclicke, which
 * blocks further spins and closing until StarButtonCallBacke clears it. Chances and pieces are
 * stored outside the page, so a change to them shows only after a refresh such as ShowCounts.
 */
#include "prize/phone/phone_page.h"

#include "engine/platform/input.h"
#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "prize/phone/page/style.h"
#include "prize/phone/popups/redeem_popup.h"
#include "prize/phone/wheel/wheel_rules.h"
#include "state/main_object.h"
#include "state/player/phone_data.h"
#include "state/sdk/statistics.h"
#include "ui/common/phone_opener.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr float kLampSeconds = 0.2f;
constexpr float kSizingDelay = 0.5f;  // by then the rules have been laid out
constexpr Vec2 kSizeWithoutRules{756, 3078};
constexpr int kGuideDelayMillis = 100;
constexpr Vec2 kFlingVelocity{0, 2000};
constexpr float kFlingFrom = 0.999f;

// An advertisement has the focus while it shows: the key that closes it is not meant for the page.
bool WantsToLeave() {
    return Input::HasFocus() && (Input::KeyWentDown(Key::Back) || Input::KeyWentDown(Key::Home));
}

}  // namespace

PW_COMPONENT(PhoneModuieCtrl);

void PhoneModuieCtrl::OnCreate() {
    // Must come first: the bindings and the parts below use these references.
    FindWidgets(GetNode());
    BindClick(StartButton, &PhoneModuieCtrl::Spin);
    BindClick(Arewd1Btn, [this] { Redeem(PhonePrize::Phone); });
    BindClick(Arewd1Btn2, [this] { Redeem(PhonePrize::Earphones); });
    BindClick(Close, &PhoneModuieCtrl::ClosePage);
    BindClick(MakBtn, [this] {
        // Without the debounce a double tap could skip a step of the guide.
        if (Main::Instance().ButtonOnclickTime()) guide_.Advance();
    });

    // The parts are filled in this order, and each constructor runs while the later ones are
    // empty; ShowCounts needs the last two, so it works only after the third line.
    phoneLottery.emplace(*this);
    phoneModuleLogic.emplace(*this);
    phoneModuleVew.emplace(Widgets());
    StartLamps();
    CallLater(&PhoneModuieCtrl::SetBgHight, kSizingDelay);
    Report(APIstatEvent::show_lottery);
}

void PhoneModuieCtrl::OnFrame() {
    // A spin under way is not tested here, because ClosePage refuses by itself.
    if (WantsToLeave() && !guide_.IsRunning() && !BackBtnDisable) ClosePage();
}

void PhoneModuieCtrl::StartLamps() {
    deng1 = ResManager::LoadSprit("phoneui2", "deng1");
    deng2 = ResManager::LoadSprit("phoneui2", "deng2");
    // If either picture is missing, the ring keeps the one it has.
    if (deng1 && deng2) CallRepeatedly(&PhoneModuieCtrl::SwitchLamps, 0, kLampSeconds);
}

void PhoneModuieCtrl::SwitchLamps() {
    change = !change;
    deng->SetSprite(change ? deng1 : deng2);
}

void PhoneModuieCtrl::SetBgHight() {
    const float rulesHeight = RuleTextKuang->GetNode().Rect().Size().y;
    // Rules 400 high make the page 3478 high; the width stays 756.
    BgRect->Rect().SetSize(kSizeWithoutRules + Vec2(0, rulesHeight));
}

void PhoneModuieCtrl::ScrollRectChange() {
    // A fixed starting value makes the fling begin at the same place wherever the page was
    // scrolled.
    ScrollbarVertical->SetValue(kFlingFrom);
    scrollRect->SetVelocity(kFlingVelocity);
}

void PhoneModuieCtrl::Spin() {
    if (!Main::Instance().ButtonOnclickTime() || StartBtnNotOnclicke) return;
    const int chances = PhoneModuieData::Instance().AllLotteryNumber();
    if (chances > 0) {
        Report(APIstatEvent::click_lottery_start);
        // Set before the wheel starts, so nothing it triggers can begin a second spin or close the
        // page.
        StartBtnNotOnclicke = true;
        return phoneLottery->GetReward();
    }
    // With no chance left the same button offers an advertisement, which pays one chance and does
    // not spin by itself.
    Report(APIstatEvent::click_lottery_ad, chances);
    OfferRewardedAd(*this, eEntranceType::reward_lottery_click_spin,
                    {.rewarded = {&PhoneModuieCtrl::AddChance}, .watched = [] { WheelAdsWatched().Add(1); }});
}

void PhoneModuieCtrl::InvokeFunc() {
    // Drops a step still pending, so that a repeated ShowInvoke does not leave two clocks running.
    CloseInvoke();
    // False means that the wheel goes on. ChangeTime is read after the step, so a step can set the
    // wait before the next one.
    if (!phoneLottery->ShowChangeGoinvoke())
        CallLater(&PhoneModuieCtrl::InvokeFunc, phoneLottery->ChangeTime);
}

void PhoneModuieCtrl::AddChance() {
    // The chance is stored even if the page has gone meanwhile; only the label needs the page.
    AddWheelChances(1);
    if (Exists()) phoneModuleVew->ShowStartButtonText();
}

void PhoneModuieCtrl::StarButtonCallBacke() {
    StartBtnNotOnclicke = false;
    ShowCounts();
}

void PhoneModuieCtrl::ShowCounts() {
    phoneModuleVew->ShowStartButtonText();
    phoneModuleLogic->showArewdJindu();
}

void PhoneModuieCtrl::PhoneSignCallBacke() {
    phoneModuleLogic->ShowSignItemType();
    ShowCounts();
    // The page may close during the delay, which is why StartGuide checks that it still exists.
    if (PhonePageGuide::IsDue()) AfterMillis(kGuideDelayMillis, {this, &PhoneModuieCtrl::StartGuide});
}

void PhoneModuieCtrl::StartGuide() {
    if (Exists()) guide_.Start();
}

void PhoneModuieCtrl::Redeem(PhonePrize prize) {
    // A tap on the button of an unfinished or already redeemed prize does nothing.
    if (RedeemStateOf(prize) == RedeemState::Redeemable) PhoneEmaileCtrl::Open(*this, prize);
}

void PhoneModuieCtrl::ClosePage() {
    // Covers the close button and the Back and Home keys alike.
    if (StartBtnNotOnclicke) return;
    CancelCalls(&PhoneModuieCtrl::SwitchLamps);
    UIBase::Instance().CloseUIFrome(GetNode());
}

}  // namespace pw
