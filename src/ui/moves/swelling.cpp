/*
 * Restarts a label's popup animation from its anchor, with the rise and the swelling running side
 * by side.
 */
#include "ui/moves/swelling.h"

#include "engine/tween/ui_tweens.h"

namespace pw {

Tween SwellAndRise(Ref<Node> label, float rise) {
    constexpr float kPeakScale = 1.3f, kScaleSeconds = 0.3f, kRiseSeconds = 1;
    Tweens::KillOn(label);  // the last rise may still be going
    label->Rect().SetAnchoredPosition(Vec2(0));
    // A killed swelling can leave the label at any scale up to the peak.
    label->SetLocalScale(1);
    Tweens::Slide(label, Axis::Y, rise, kRiseSeconds);
    return Sequence(label)
        .Append(Tweens::Scale(label, kPeakScale, kScaleSeconds))
        .Append(Tweens::Scale(label, 1, kScaleSeconds));
}

}  // namespace pw
