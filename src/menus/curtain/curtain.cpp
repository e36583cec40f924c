#include "engine/tween/tweens.h"
#include "ui/forms/base_form.h"

namespace pw {

/// The curtain: three panels that slide shut, hide a change of screens for a moment and slide away.
/// It changes nothing itself; see SwitchBehindCurtain.
class ChangeSeneceCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
};

PW_COMPONENT(ChangeSeneceCtrl);

void ChangeSeneceCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    constexpr float kSlideSeconds = 0.7f, kShutSeconds = 0.5f;
    const struct {
        const char* path;
        Vec2 away;
    } panels[] = {{"Mask/men0", {1000, 343}}, {"Mask/men1", {-1000, 0}}, {"Mask/men2", {1000, -379}}};

    const Sequence slides(this);
    for (const auto& [path, away] : panels) {
        const Ref<Node> panel = Child(path);
        panel->Rect().SetAnchoredPosition(away);
        slides.Insert(0, Tweens::Slide(panel, Axis::X, 0, kSlideSeconds).Linear())
            .Insert(kSlideSeconds + kShutSeconds, Tweens::Slide(panel, away, kSlideSeconds).Linear());
    }
    slides.Call({this, &ChangeSeneceCtrl::CloseSelf});
}

}  // namespace pw
