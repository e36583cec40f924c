#pragma once

namespace pw {

/// What the energy dialog gives for its advertisement.
inline constexpr int kRefillEnergy = 5;

void AddEnergy(int points);
inline void AddRefill() { AddEnergy(kRefillEnergy); }

/// Whether there is energy for a level. Opens the energy dialog when there is none.
bool RequireEnergy();

}  // namespace pw
