#pragma once

#include "engine/scene/lifetime/ref.h"

namespace pw {

class MountainCtrl;
class Node;

/// Shuttles a mountain between its two neighbours.
class MountainMove {
public:
    void Init(MountainCtrl& mountain);

    /// Starts the motion, or resumes it on the leg where it was paused.
    void MountainMoveStart();
    void MountainMovePuase() { speet = 0; }

    /// Finds the turning points and begins the first leg.
    void MoveLogic();

    /// One physics step.
    void Updat();

    void Close() {}

private:
    enum class Leg { ToPrevious, ToNext };

    void Find();

    /// False once the mountain's `edge` has met the target.
    bool Advance(Ref<Node> edge, Ref<Node> target);

    Ref<MountainCtrl> mountainCtrl;
    float speetCont = 0.5f;  // units a second
    float speet = 0;         // 0 while paused
    Ref<Node> myForwardPos, myBackPos, lastMovePos, nextMovePos;
    bool isMove = false;
    Leg leg_ = Leg::ToPrevious;
};

}  // namespace pw
