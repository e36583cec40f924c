/*
 * Changes the player's energy by a signed amount and gates levels on it; RequireEnergy only
 * checks, and the start of a level spends through AddEnergy(-1).
 */
#include "menus/dialogs/energy.h"

#include "engine/base/maths/saturating.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

void AddEnergy(int points) {
    PlayerData& player = PlayerData::Intance();
    // The sum stops at the limit of its number type instead of wrapping round.
    player.SetStrength(SaturatingAdd(player.Strength(), points));
}

void CloseOtherRefillers(std::string_view keep) {
    for (const std::string_view home : {UIFormName::MainForm, UIFormName::OlderMainForm})
        if (home != keep) CloseForm(home);
}

bool RequireEnergy() {
    if (PlayerData::Intance().Strength() > 0) return true;
    OpenForm(UIFormName::AddStrengthForm);
    return false;
}

}  // namespace pw
