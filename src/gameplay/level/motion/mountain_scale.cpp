/*
 * Builds a pulse without end from chained tweens: the mountain first settles at the enlarged
 * scale, then shrinks and grows along one axis, the end of one tween starting the next. The
 * myTween field holds the current link, so pausing or killing it halts the chain.
 */
#include "gameplay/level/motion/mountain_scale.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"

namespace pw {
namespace {

constexpr float kHalfPulseSeconds = 2;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void MountainScale::Init(MountainCtrl& mountain) { mountainCtrl = mountain; }

void MountainScale::StartScal() {
    // Killing the old link first keeps two chains from scaling the same node, since a paused tween
    // is not resumed but replaced.
    myTween.Kill();
    ScalLogic();
}

MountainScale::Direction MountainScale::GetType() const {
    const Ref<MountainCtrl> previous = mountainCtrl->Previous();
    const bool straight = !previous || SameWay(mountainCtrl->Heading(), previous->Heading());
    return straight ? Direction::AlongZ : Direction::AlongX;
}

void MountainScale::ScalLogic() {
    // Chosen once, so a restart keeps its axis.
    if (ScaleType == Direction::Undecided) ScaleType = GetType();
    myTween =
        Tweens::Scale(mountainCtrl->GetNode(), enlargeScale, kSettleSeconds).OnPhysicsSteps().Then([this] {
            Pulse(true);
        });
}

// The tweens end with the mountain, which holds this object.
void MountainScale::Pulse(bool shrink) {
    const Axis axis = ScaleType == Direction::AlongZ ? Axis::Z : Axis::X;
    const float scale = shrink ? shrinkScale : enlargeScale;
    myTween = Tweens::Scale(mountainCtrl->GetNode(), axis, scale, kHalfPulseSeconds)
                  .Linear()
                  .Named(shrink ? "shrink" : "enlarge")
                  .OnPhysicsSteps()
                  .Then([this, shrink] { Pulse(!shrink); });
}

}  // namespace pw
