#pragma once

#include "menus/older/complete/level_bonus.h"

namespace pw {

/// Whether the home button should hint at a phone ticket on the map. Up to level 20 that holds for any
/// untaken one of the first twenty levels, reached or not; later, for those of every fifth level passed.
bool HasUntakenTicket(int level);

/// The level-complete form that follows the key boxes: it pays the bonus, and the player goes on or home.
class BoxSuccessFormCtrl final : public RisingBonusForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Adds the energy of a refill. Nothing calls it: the energy dialog pays its refill itself.
    void AddStrengthCallbacke();

private:
    void Continue();
    void GoHome();

    bool leaving_ = false;
};

}  // namespace pw
