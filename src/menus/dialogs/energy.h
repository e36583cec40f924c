#pragma once

#include <string_view>

namespace pw {

/// What the energy dialog gives for its advertisement.
inline constexpr int kRefillEnergy = 5;

void AddEnergy(int points);

/// The energy dialog pays a refill itself, and every open screen that hears of it shows it flying in. So
/// that one screen shows it, a screen that shows refills closes the home screens beneath it, except `keep`.
/// They open again on the way home.
void CloseOtherRefillers(std::string_view keep = {});

/// Whether there is energy for a level. Opens the energy dialog when there is none.
bool RequireEnergy();

}  // namespace pw
