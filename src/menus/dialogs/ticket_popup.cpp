#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace pw {
namespace {

constexpr float kPeakScale = 1.3f, kScaleSeconds = 0.3f;
constexpr float kRise = 100, kRiseSeconds = 1;

/// Each time its node is shown, swells and lifts a label, and then hides the node again.
class AddLotteryItem final : public Component {
public:
    void Describe(Fields& fields) override { fields("AddScoreNumberRect", AddScoreNumberRect); }

private:
    void OnEnable() override {
        if (!AddScoreNumberRect) AddScoreNumberRect = GetNode();
        Tweens::KillOn(AddScoreNumberRect);  // the last rise outlasts the popup
        AddScoreNumberRect->Rect().SetAnchoredPosition(Vec2(0));
        AddScoreNumberRect->SetLocalScale(1);
        Sequence(AddScoreNumberRect)
            .Append(Tweens::Scale(AddScoreNumberRect, kPeakScale, kScaleSeconds))
            .Append(Tweens::Scale(AddScoreNumberRect, 1, kScaleSeconds))
            .Call({this, &AddLotteryItem::Hide});
        Tweens::Slide(AddScoreNumberRect, Axis::Y, kRise, kRiseSeconds);
    }

    void Hide() {
        if (Exists()) GetNode().SetActive(false);
    }

    Ref<Node> AddScoreNumberRect;  // its own node unless the template names another
};

PW_COMPONENT(AddLotteryItem);

}  // namespace
}  // namespace pw
