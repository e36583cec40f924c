#pragma once

#include <string>

#include "engine/graphics/pictures/sprite.h"

namespace pw {
class PrizeKind;
}

/// Which of the nine cars the player has, as saved. A car is unlocked by passing levels, then taken,
/// and only then can it be selected.
namespace pw::CarCollection {

inline constexpr int kFreeCar = 1;  // taken without an advertisement
inline constexpr int kFullProgress = 100;

enum class State { Locked, Video, Owned, Selected };

/// One showing's gain on the way to a car, in points.
struct Step {
    int from = 0, to = 0;

    bool Unlocks() const { return to >= kFullProgress; }
};

/// The car that passed levels count towards; the last one once all are unlocked.
int CarBeingUnlocked();
bool AllUnlocked();

/// Counts one passed level towards the car, and unlocks it when that is the last.
Step Advance(int car);

std::string UnlockKey(int car);
void Unlock(int car);
void Take(int car);

/// A car that an advertisement has earned, held as {"car"} until it is taken.
extern const PrizeKind kEarnedCar;
bool IsOwned(int car);
State StateOf(int car);

int Selected();
void Select(int car);

Sprite Picture(int car);
Sprite GreyPicture(int car);

}  // namespace pw::CarCollection
