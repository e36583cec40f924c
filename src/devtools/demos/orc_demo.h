#pragma once

#include "core/states/numbered_states.h"
#include "engine/scene/components/component.h"

namespace pw {

/// A demo of `FsmManager`: it drives the animator on its node through five states. The key A makes it run.
class OrcCtrl final : public Component {
public:
    enum Slot { kIdle, kJump, kRun, kWalk, kAttack, kSlots };

    void ChangeState(int stateIndex) { fsmManager.ChangeState(stateIndex); }

private:
    void OnStart() override;
    void OnFrame() override;

    FsmManager fsmManager{kSlots};
};

}  // namespace pw
