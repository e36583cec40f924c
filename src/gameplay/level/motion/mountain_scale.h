#pragma once

#include "engine/scene/lifetime/ref.h"
#include "engine/tween/tween.h"

namespace pw {

class MountainCtrl;

/// Makes a mountain pulse in the direction from which the plank comes.
class MountainScale {
public:
    void Init(MountainCtrl& mountain);
    void StartScal();
    void PauseScal() { myTween.Pause(); }

private:
    enum class Direction { Undecided, AlongZ, AlongX };

    Direction GetType() const;
    void ScalLogic();
    void Pulse(bool shrink);

    Ref<MountainCtrl> mountainCtrl;
    float shrinkScale = 6, enlargeScale = 8;
    Tween myTween;
    Direction ScaleType = Direction::Undecided;
};

}  // namespace pw
