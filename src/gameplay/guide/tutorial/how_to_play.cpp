#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "state/player/stored.h"
#include "ui/forms/base_form.h"
#include "ui/moves/timers.h"

namespace pw {

/// Shows how the game is played. The first time, it can only be closed after a few seconds.
class GuideWacthCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

private:
    static constexpr int kCloseText = 150;
    static constexpr float kShrinkSeconds = 0.4f;

    void ShowCloseButton(bool ready);
    void CountDown();
    void FlyAway();

    Ref<Node> CloseBtn;
    Ref<Label> CloseBtnText;
    int allTime = 3;  // seconds until the first showing can be closed
    int timeIndex = 0;
    bool isCanBtn = false;
};

PW_COMPONENT(GuideWacthCtrl);

void GuideWacthCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    CloseBtn = BindClick("Mask/Bg/closeBtn", &GuideWacthCtrl::FlyAway);
    CloseBtnText = CloseBtn->Child<Label>("Text");

    const Stored<int> shownBefore{"GuideWachFirst"};
    if (shownBefore.Get() != 0) return ShowCloseButton(true);
    shownBefore.Set(1);
    ShowCloseButton(false);
    timeIndex = EveryMillis(1000, &GuideWacthCtrl::CountDown);
}

void GuideWacthCtrl::CountDown() {
    const bool over = --allTime <= 0;
    if (over) CancelTimer(timeIndex);
    ShowCloseButton(over);
}

void GuideWacthCtrl::ShowCloseButton(bool ready) {
    isCanBtn = ready;
    std::string text = ResManager::GetFernhollowStringById(kCloseText);
    if (!ready) text += fmt::format("({0})", allTime);

    // A grey button stands in for the hidden one, so that the countdown is seen.
    const Ref<Node> waiting = Child("Mask/Bg/Waiting");
    CloseBtnText->SetText(text);
    waiting->Child<Label>("Text")->SetText(text);
    CloseBtn->SetActive(ready);
    waiting->SetActive(!ready);
}

void GuideWacthCtrl::FlyAway() {
    if (!std::exchange(isCanBtn, false)) return;
    Child<Image>("Mask")->SetColor(Color().WithAlpha(0));
    const Ref<Node> Bg = Child("Mask/Bg");
    const Ref<Node> flyPoint = Child("Mask/flyPoint");
    Sequence(this)
        .Append(Tweens::Scale(Bg, 0.2f, kShrinkSeconds))
        .Append(Tweens::Move(Bg, flyPoint->Position(), kShrinkSeconds))
        .Join(Tweens::Scale(Bg, 0.05f, kShrinkSeconds))
        .Call({this, &GuideWacthCtrl::CloseSelf});
}

}  // namespace pw
