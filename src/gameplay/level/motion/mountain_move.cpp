/*
 * Slides a mountain back and forth between its neighbours. MountainMoveStart looks up the edges
 * once and sets the first leg, and Updat then moves the mountain a step each call, changing legs
 * when an edge meets its target. Init has to come first, as it ties the mover to its mountain.
 */
#include "gameplay/level/motion/mountain_move.h"

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"

namespace pw {
namespace {

constexpr float kTurningDistance = 0.1f;

/// The side that the next mountain turns to this one.
std::string_view FacingSide(float heading, float nextHeading) {
    // Heading 0 followed by 0 gives the back, and 0 followed by -90 the left.
    if (IsAlongZ(heading)) return IsAlongZ(nextHeading) ? "moveRoot/back" : "moveRoot/left";
    return "moveRoot/right";
}

}  // namespace

void MountainMove::Init(MountainCtrl& mountain) {
    *this = {};
    mountainCtrl = mountain;
}

void MountainMove::MountainMoveStart() {
    // A speed of 0 halts Updat but keeps the leg, so a new start resumes in the same direction.
    speet = speetCont;
    if (!isMove) MoveLogic();
}

void MountainMove::MoveLogic() {
    Find();
    isMove = true;
    leg_ = Leg::ToPrevious;
}

void MountainMove::Find() {
    myForwardPos = mountainCtrl->Child("moveRoot/forward");
    myBackPos = mountainCtrl->Child("moveRoot/back");
    // Without a neighbour the target stays null, which Advance checks for.
    if (const Ref<MountainCtrl> previous = mountainCtrl->Previous())
        lastMovePos = previous->Child("moveRoot/forward");
    if (const Ref<MountainCtrl> next = mountainCtrl->Next())
        nextMovePos = next->Child(FacingSide(mountainCtrl->Heading(), next->Heading()));
}

void MountainMove::Updat() {
    if (!isMove || speet == 0) return;
    // One turn at most, so that a mountain with no room on either side stands still.
    for (int tries = 0; tries < 2; ++tries) {
        const bool forward = leg_ == Leg::ToNext;
        if (forward ? Advance(myForwardPos, nextMovePos) : Advance(myBackPos, lastMovePos)) return;
        leg_ = forward ? Leg::ToPrevious : Leg::ToNext;
    }
}

bool MountainMove::Advance(Ref<Node> edge, Ref<Node> target) {
    // Counts as done, so the mountain waits on this leg instead of turning round.
    if (!edge || !target) return true;
    const Vec3 goal = OnGround(target->Position());
    // Heights are left out, since the mountains also rise and dip and might never come this close
    // in space.
    if (glm::distance(OnGround(edge->Position()), goal) <= kTurningDistance) return false;
    Node& selfTransform = mountainCtrl->GetNode();
    const Vec3 from = selfTransform.Position();
    // The centre heads for the goal, but the leg ends when the edge arrives. Keeping `from.y`
    // leaves the height to others.
    selfTransform.SetPosition(MoveTowards(from, {goal.x, from.y, goal.z}, speet * Time::Delta()));
    return true;
}

}  // namespace pw
