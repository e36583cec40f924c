#include "gameplay/level/mountain_move.h"

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"

namespace pw {
namespace {

constexpr float kTurningDistance = 0.1f;

/// A point as seen from above: the mountains rise and dip while one of them moves.
Vec3 AtHeight(const Node& point, float y) { return {point.Position().x, y, point.Position().z}; }

/// The side that the next mountain turns to this one.
std::string_view FacingSide(float heading, float nextHeading) {
    if (IsAlongZ(heading)) return IsAlongZ(nextHeading) ? "moveRoot/back" : "moveRoot/left";
    return "moveRoot/right";
}

}  // namespace

void MountainMove::Init(MountainCtrl& mountain) {
    *this = {};
    mountainCtrl = mountain;
}

void MountainMove::MountainMoveStart() {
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
    if (!edge || !target) return true;
    if (glm::distance(AtHeight(*edge, 0), AtHeight(*target, 0)) <= kTurningDistance) return false;
    Node& self = mountainCtrl->GetNode();
    const Vec3 from = self.Position();
    self.SetPosition(MoveTowards(from, AtHeight(*target, from.y), speet * Time::Delta()));
    return true;
}

}  // namespace pw
