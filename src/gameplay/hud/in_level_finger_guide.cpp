// The in-level screen's part in the older guide: a ring that fills while the first plank grows.

#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "core/log.h"
#include "engine/platform/display/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "gameplay/guide/older/guide_steps.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/hud/share_button.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"
#include "state/sdk/statistics.h"

namespace pw {
namespace {

constexpr int kHoldText = 90, kLetGoText = 91;
constexpr Vec2 kRingPlace{620, 174};
constexpr Vec2 kFingerAway{98, -95}, kFingerOnRing{56, -47};
constexpr Vec2 kTipOffset{238, 190};  // towards the middle of the screen

}  // namespace

// Must run before the rest of the finger guide, which uses these refs unchecked.
void GamePlayForm::FindFingerGuide() {
    maskTochu = Child("Mask/maskTochu");
    pointP = Child("Mask/pointP");
    point = pointP->Child("point");
    Finger = pointP->Child("Finger");
    guideTipeRect = pointP->Child("Text");
    guideTipe = guideTipeRect->Get<Label>();
    for (const Ref<Node>& widget : {maskTochu, pointP, Finger, guideTipeRect}) widget->SetActive(false);
}

void GamePlayForm::GuidePlay() {
    // Calls left from an earlier round are dropped first; they would hide the finger or start a
    // second loop in the middle of this one.
    CancelCalls(&GamePlayForm::fingerFalse);
    CancelCalls(&GamePlayForm::reapingMove);
    // Called for its side effect: it fills RoadLength, against which OnFixedUpdat measures the
    // ring.
    SimulateClick();
    point->SetLocalScale(0);
    for (const Ref<Node>& widget : {maskTochu, pointP, Finger, guideTipeRect}) widget->SetActive(true);
    pointP->Rect().SetAnchoredPosition(kRingPlace);
    guideTipe->SetText(ResManager::GetFernhollowStringById(kHoldText, guideTipe));
    guideStep = true;
    FingerMove();
}

// Loops through reapingMove for as long as the stored step is gamePlayGuide. The finger slides in
// for one second, rests for two and is hidden for one, so a round takes four seconds.
void GamePlayForm::FingerMove() {
    if (GuideKey() != GuideStep::gamePlayGuide) return;
    Finger->SetActive(true);
    Finger->Rect().SetAnchoredPosition(kFingerAway);
    Tweens::Slide(Finger, kFingerOnRing, 1).Then({this, [this] {
                                                      CallLater(&GamePlayForm::fingerFalse, 2);
                                                      CallLater(&GamePlayForm::reapingMove, 3);
                                                  }});
}

void GamePlayForm::fingerFalse() {
    CancelCalls(&GamePlayForm::fingerFalse);
    Finger->SetActive(false);
    Finger->Rect().SetAnchoredPosition(kFingerAway);
}

void GamePlayForm::reapingMove() {
    CancelCalls(&GamePlayForm::reapingMove);
    FingerMove();
}

void GamePlayForm::SetPointP(Vec2 pixels) {
    Log::Info(fmt::format("SetPointP {} {}", pixels.x, pixels.y));
    // During the guide the ring keeps the place that GuidePlay gave it, and a press just hides the
    // finger. After it, on the first level, the ring moves to the pressed point.
    if (GuideKey() == GuideStep::gamePlayGuide) return Finger->SetActive(false);
    if (!PlayerData::Intance().IsFirstLevel()) return;

    point->SetLocalScale(0);
    pointP->SetActive(true);
    Finger->SetActive(false);
    const Vec2 share = pixels / Vec2(Screen::Size());
    // Pixels become a share of the screen and then units of the mask: x 540 on a screen 1080 wide
    // is 0.5, or 360 on a mask 720 wide.
    pointP->Rect().SetAnchoredPosition(share * MaskGo->Rect().Size());
    SimulateClick();
    guideTipeRect->SetActive(false);
    // A press at a share of 0.8 puts the tip at x -238, and one at 0.3 puts it at 238. Exactly 0.5
    // counts as the right half.
    guideTipeRect->Rect().SetAnchoredPosition({share.x >= 0.5f ? -kTipOffset.x : kTipOffset.x, kTipOffset.y});
}

void GamePlayForm::SetPointPUp() {
    if (!PlayerData::Intance().IsFirstLevel()) return;
    point->SetLocalScale(0);
    pointP->SetActive(false);
}

void GamePlayForm::OnFixedUpdat(float length) {
    // Until the ring is full this just resizes the disc. Then the text changes, elongation is
    // cleared and UpFinger is set, which lets GuideUpFinger accept the release.
    if (!FillRing(*point, length, RoadLength)) return;
    guideStep = false;
    guideTipeRect->SetActive(true);
    guideTipe->SetText(ResManager::GetFernhollowStringById(kLetGoText, guideTipe));
    PlayerCtrl::intance()->elongation = false;
    UpFinger = true;
    Report(APIstatEvent::newplayer_step3);
}

void GamePlayForm::GuideUpFinger() {
    // Tests and clears the flag in one go, so a release before the ring is full does nothing and a
    // second one is ignored.
    if (!std::exchange(UpFinger, false)) return;
    PlayerCtrl::intance()->GuideFirstUp();
    // The guide closes one second after the release, through FireToEnd.
    CallLater(&GamePlayForm::FireToEnd, 1);
    guideTipeRect->SetActive(false);
}

void GamePlayForm::FireToEnd() {
    CancelCalls(&GamePlayForm::FireToEnd);
    Finger->SetActive(false);
    GuideManager::Intance().CloseGuide(GuideStep::gamePlayGuide);
}

void GamePlayForm::GuidEnd() {
    point->SetLocalScale(0);
    maskTochu->SetActive(false);
    // Stops a slide that is still under way, so that the finger does not go on moving after the
    // guide.
    Tweens::KillOn(Finger);
    guideTipeRect->SetActive(false);
    ShareBtn->Get<ShareButton>()->ShowHint();
}

}  // namespace pw
