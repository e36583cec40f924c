/*
 * Shows the guide's lines and turns a tap into the next tutorial step. Say finds the open form and
 * passes the text to ShowText, which also brings up the button; GoOn hides it again and hands over
 * to NewGuideManager. Both start hidden, so there is nothing to tap before a line comes.
 */
#include "gameplay/guide/tutorial/tutorial_form.h"

#include "assets/texts/res_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gameplay/guide/tutorial/tutorial.h"
#include "state/main_object.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

// The panel comes up from below the screen, a little too far, and settles.
constexpr Vec2 kBelow{0, -300}, kOvershoot{0, 320}, kRest{0, 297};
constexpr float kRiseSeconds = 0.3f, kSettleSeconds = 0.1f;

}  // namespace

PW_COMPONENT(NewGuideFormCtrl);

void NewGuideFormCtrl::Say(int textId) {
    if (const auto form = GetForm<NewGuideFormCtrl>(UIFormName::NewGuideForm)) form->ShowText(textId);
}

void NewGuideFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    Btn = BindClick("BG/Btn", &NewGuideFormCtrl::GoOn);
    Npc = Child("BG/Npc");
    Btn->SetActive(false);
    Npc->SetActive(false);
}

void NewGuideFormCtrl::ShowText(int ID) {
    const Ref<Label> myText = Npc->Child<Label>("Text");
    // The old line is cleared now and the new one is written after the panel has settled, 0.4
    // seconds later.
    myText->SetText("");
    Btn->SetActive(true);
    Npc->SetActive(true);
    SetOpacity(*Npc, 0);
    Npc->Rect().SetAnchoredPosition(kBelow);
    Sequence(this)
        .Append(Tweens::Slide(Npc, kOvershoot, kRiseSeconds).Linear())
        .Join(Tweens::Fade(Npc, 1, kRiseSeconds))
        .Append(Tweens::Slide(Npc, kRest, kSettleSeconds).Linear())
        .Call([myText, ID] { myText->SetText(ResManager::GetFernhollowStringById(ID, myText)); });
}

void NewGuideFormCtrl::GoOn() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    Btn->SetActive(false);
    // Read before GuideStepEnd stores the next step, since the panel to hide belongs to the step
    // that is ending.
    if (NewGuideManager::GetGuideStep() <= NewGuuidStep::GameStar) Npc->SetActive(false);
    NewGuideManager::Instance().GuideStepEnd();
}

}  // namespace pw
