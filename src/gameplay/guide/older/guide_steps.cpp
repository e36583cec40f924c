/*
 * Plays the two steps of the older guide. The first step reaches the home form's finger through
 * PlayButtonPointer, and the second hands the work to the level screen. The variant on a mask form
 * is a small state machine on Step: taps choose the action, while the end of the finger's slide
 * and a full ring move Step on. GuideStepMaskDo must run before the taps and length updates,
 * because it fills the widget refs that they use.
 */
#include "gameplay/guide/older/guide_steps.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/play/player_ctrl.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr Vec2 kFingerOffScreen{700, 76};
constexpr float kFingerRestX = 217;
constexpr float kWatchLandingSeconds = 2.7f;

}  // namespace

// With an ideal of 200, a length of 50 gives a scale of 0.25 and false, and 200 or more gives 1
// and true. An ideal of zero counts as full for a length of zero or more, without a division.
bool FillRing(Node& disc, float length, float ideal) {
    const float share = length < ideal ? length / ideal : 1;
    disc.SetLocalScale({share, share, 1});
    return length >= ideal;
}

PlayButtonPointer* mainUIGuideStep::Pointer() const {
    return mainFormCtrl ? mainFormCtrl->GetNode().Query<PlayButtonPointer>() : nullptr;
}

void mainUIGuideStep::GuideStart() {
    mainFormCtrl = GetForm(UIFormName::OlderMainForm);
    if (!Pointer()) return;
    Report(APIstatEvent::newplayer_step1);
    Pointer()->ShowFinger(true);
}

void mainUIGuideStep::GuideEnd() {
    if (Pointer()) Pointer()->ShowFinger(false);
}

void gamePlayGuideStep::GuideStart() {
    // The member hides the class of the same name inside this class, so the class needs its `pw::`
    // here.
    GamePlayForm = pw::GamePlayForm::Current();
    if (!GamePlayForm) return;
    Report(APIstatEvent::newplayer_step2);
    GamePlayForm->GuidePlay();
}

void gamePlayGuideStep::GuideEnd() {
    if (GamePlayForm) GamePlayForm->GuidEnd();
}

void gamePlayGuideStep::GuideStepMaskDo() {
    GuideStepMask_Mask = GuideStepMask->Child("Mask");
    fingerP = GuideStepMask->Child("fingerRoot/fingerP");
    fingerImage = fingerP->Child<Image>("finger");
    pointP = GuideStepMask->Child("fingerRoot/pointP");
    point = pointP->Child("point");
    MaskBtn = GuideStepMask->Child("Btn");
    MaskText = GuideStepMask->Child<Label>("BG/Text");
    MaskText->SetText("点击屏幕观看操作引导");  // "Tap the screen to watch how it is done"
}

void gamePlayGuideStep::MaskBtnOnclicke() {
    switch (Step) {
        case 0: return SlideFingerIn();
        case 1: return PressForPlayer();
        case 2: return ReleaseForPlayer();
        default: return;
    }
}

void gamePlayGuideStep::SlideFingerIn() {
    GuideStepMask_Mask->SetActive(true);
    fingerP->Rect().SetAnchoredPosition(kFingerOffScreen);
    pointP->SetActive(false);
    fingerImage->SetSprite(Sprite::Load("UI/fingerDown"));
    Tweens::Slide(fingerP, Axis::X, kFingerRestX, 1).After(1).Then([this] {
        Tweens::KillOn(fingerP);
        point->SetLocalScale(0);
        Step = 1;
        MaskText->SetText("长按屏幕开始建造道路");  // "Hold the screen to build the road"
    });
}

void gamePlayGuideStep::PressForPlayer() {
    fingerImage->SetSprite(Sprite::Load("UI/fingerUp"));
    pointP->SetActive(true);
    // The ideal length is taken before the press, because OnFixedUpdat measures the ring against
    // it.
    RoadLength = GamePlayForm->SimulateClick();
    PlayerCtrl::intance()->Press();
}

void gamePlayGuideStep::ReleaseForPlayer() {
    PlayerCtrl::intance()->elongation = true;
    PlayerCtrl::intance()->Release();
    pointP->SetActive(false);
    fingerImage->SetSprite(Sprite::Load("UI/fingerDown"));
    Tweens::Wait(GamePlayForm, kWatchLandingSeconds)
        .Then({GamePlayForm.Get(), &pw::GamePlayForm::CloseGuide});
}

void gamePlayGuideStep::OnFixedUpdat(float length) {
    // The latch lets a full ring count once. Without it a further call would raise Step from 2 to
    // 3, and the tap that releases the plank would fall into the default case.
    if (todoS || !FillRing(*point, length, RoadLength)) return;
    todoS = true;
    MaskText->SetText("此时松开手指");  // "Let go now"
    ++Step;
    PlayerCtrl::intance()->elongation = false;
}

}  // namespace pw
