/*
 * Shows short texts in three ways. `ToastManager` reuses one toast object and lets a new text
 * replace the running one, `PhoneToast` serves for a single text and destroys its node, and
 * `ToastForm` stays open but drops texts while it is busy. The last two share `ShowThenFade`; the
 * manager builds a longer sequence that unfolds, waits and rises.
 */
#include "ui/common/toasts.h"

#include "assets/texts/res_manager.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/templates.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

constexpr std::string_view kToastTween = "ToastTween";
constexpr float kUnfoldSeconds = 0.15f, kStaySeconds = 0.85f, kRiseSeconds = 0.6f;
constexpr float kBackingAlpha = 0.6f;
constexpr float kRise = 200;

RunValue<Ref<ToastManager>> current;

// Returns the tween so that each caller can add its own ending: one destroys its node, the other
// clears its busy flag.
Tween ShowThenFade(Ref<CanvasGroup> group, float fadeSeconds) {
    constexpr float kShownSeconds = 0.8f;
    group->SetAlpha(1);
    return Tweens::Fade(group, 0, fadeSeconds).After(kShownSeconds);
}

}  // namespace

PW_COMPONENT(ToastManager);
PW_COMPONENT(PhoneToast);
PW_COMPONENT(ToastForm);

ToastManager& ToastManager::Instance() { return **current; }

void ToastManager::OnCreate() {
    // The newest manager wins. It takes the slot before the older one is destroyed, so `Instance`
    // already finds the new one during that destruction.
    if (const Ref<ToastManager> other = std::exchange(*current, this)) other->GetNode().Destroy();
}

void ToastManager::ShowToast(int stringId) { ShowToast(ResManager::GetFernhollowStringById(stringId)); }

void ToastManager::ShowToast(std::string_view text) {
    if (!Toast) Toast = Templates::Instantiate("Prefab/Item_Toast");
    // Has to come before the starting values are set, since the earlier sequence works on the same
    // nodes and would disturb them.
    Tweens::CompleteNamed(kToastTween);

    const Ref<Node> root = Toast, plate = Toast->Child("Toast");
    const Ref<Image> backing = plate->Get<Image>(), face = plate->Child<Image>("Face");
    const Ref<Label> label = plate->Child<Label>("Text");
    root->SetActive(true);
    label->SetText(std::string(text));
    // Everything starts transparent, because the fades below run from the present alpha up to
    // their targets.
    label->SetColor({1, 1, 1, 0});
    backing->SetColor({0, 0, 0, 0});
    face->SetAlpha(0);
    // The canvas keeps the root's scale, so the plate is what unfolds.
    plate->SetLocalScale({1, 0, 1});

    // Each `Append` or `Wait` opens a new step and each `Join` runs beside the one before: 0.15 s
    // to unfold, 0.85 s to stay and 0.6 s to rise, 1.6 s in all. `Unscaled` keeps this length when
    // the game's time is slowed or paused.
    Sequence(root.Get())
        .Append(Tweens::Scale(plate, Axis::Y, 1, kUnfoldSeconds))
        .Join(Tweens::Fade(backing, kBackingAlpha, kUnfoldSeconds))
        .Join(Tweens::Fade(face, 1, kUnfoldSeconds))
        .Join(Tweens::Fade(label, 1, kUnfoldSeconds))
        .Wait(kStaySeconds)
        .Append(Tweens::Slide(plate, Axis::Y, kRise, kRiseSeconds).Eased(Ease::OutCubic))
        .Join(Tweens::Fade(backing, 0, kRiseSeconds))
        .Join(Tweens::Fade(face, 0, kRiseSeconds))
        .Join(Tweens::Fade(label, 0, kRiseSeconds))
        .Named(kToastTween)
        .Unscaled()
        .Then([root, plate] {
            // The root is hidden before the plate goes back, so the jump is not seen. Without the
            // return, the next toast would start 200 higher.
            root->SetActive(false);
            plate->Rect().SetAnchoredPosition({0, 0});
        });
}

Routine ToastManager::ControlActive() {
    Toast->SetActive(true);
    co_await RealSeconds(2);
    Toast->SetActive(false);
}

void PhoneToast::ShowPhoneToast(std::string_view Str) {
    constexpr float kFadeSeconds = 1;
    Child<Label>("Mask/Text")->SetText(std::string(Str));
    // The text is gone after 0.8 + 1 = 1.8 seconds, and the node with it.
    ShowThenFade(Child<CanvasGroup>("Mask"), kFadeSeconds).Then({&GetNode(), &Node::Destroy});
}

void ToastForm::OnOpen() {
    BaseUIForm::OnOpen();
    CanvasGroup = Child<pw::CanvasGroup>("Mask");
    Content = Child<Label>("Mask/Text");
    CanvasGroup->SetAlpha(0);
}

void ToastForm::ShowTost(std::string_view Conte) {
    constexpr float kFadeSeconds = 0.5f;
    // Marks the form as busy and tests the old state in one step. The flag clears when the fade
    // ends, 0.8 + 0.5 = 1.3 seconds later.
    if (std::exchange(IsCanShow, true)) return;
    Content->SetText(std::string(Conte));
    ShowThenFade(CanvasGroup, kFadeSeconds).Then([this] { IsCanShow = false; });
}

}  // namespace pw
