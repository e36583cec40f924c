#pragma once

#include <string>

#include "engine/scene/components/component.h"
#include "state/player/level_run.h"

namespace pw {

/// "+3" for a whole amount, "+0.50" for any other.
std::string GainText(float amount);

/// The "+N" that floats up over a landing or a pickup, and then destroys itself.
class AddScoreItem final : public Component {
public:
    /// `rectPo` is a screen point. The parent must fill the screen.
    void Init(Vec3 rectPo, float addScore, rewardType reward);

private:
    void ShowIcon(rewardType reward);
    void DestroyGo();
};

}  // namespace pw
