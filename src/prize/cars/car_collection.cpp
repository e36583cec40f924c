/*
 * Keeps the cars' saved state: an unlocked and a taken flag per car, a points counter per car, the
 * car in progress and the selected one. Passed levels go through Advance, which sets the unlocked
 * flag at full progress, while Take sets the other flag, as when kEarnedCar is paid out. StateOf
 * derives from these what a form shows.
 */
#include "prize/cars/car_collection.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/player/player_data.h"
#include "ui/moves/held_prizes.h"

namespace pw::CarCollection {
namespace {

constexpr int kLastCar = PlayerData::AllCarNumber - 1;
constexpr int kProgressPerLevel = 20;

std::string Key(std::string_view prefix, int car) { return fmt::format("{}_{}", prefix, car); }

Stored<int> Unlocked(int car) { return Stored<int>(UnlockKey(car)); }
Stored<int> Taken(int car) { return Stored<int>(Key(KeyName::carHadUnlockADSKey, car)); }
Stored<int> Current() { return Stored<int>(KeyName::nowLockingCar); }

}  // namespace

int CarBeingUnlocked() {
    // A saved number of 0 or less becomes 1, so passed levels do not count towards car 0.
    if (Current().Get() <= 0) Current().Set(1);
    return std::min(Current().Get(), kLastCar);
}

// Advance moves on one car at a time, so the last car's flag answers for those before it.
bool AllUnlocked() { return Unlocked(kLastCar).Get() == 1; }

Step Advance(int car) {
    const Stored<int> progress(Key(KeyName::carUnlockPross, car));
    // Five levels fill a car: the fifth takes it from 80 to 100 points, and Unlocks() turns true.
    const Step step{.from = progress.Get(), .to = progress.Add(kProgressPerLevel)};
    if (step.Unlocks()) {
        Current().Set(std::min(car + 1, kLastCar));
        Unlock(car);
    }
    return step;
}

std::string UnlockKey(int car) { return Key(KeyName::carHadUnlock, car); }
void Unlock(int car) { Unlocked(car).Set(1); }
void Take(int car) { Taken(car).Set(1); }

const PrizeKind kEarnedCar{"car", [](const Json& prize, PrizeId) { Take(prize.At("car").AsInt()); }};
bool IsOwned(int car) { return Unlocked(car).Get() == 1 && Taken(car).Get() == 1; }

State StateOf(int car) {
    // The selection wins over the flags. A car that is taken but not unlocked still counts as
    // Locked.
    if (car == Selected()) return State::Selected;
    if (IsOwned(car)) return State::Owned;
    return Unlocked(car).Get() == 1 && Taken(car).Get() == 0 ? State::Video : State::Locked;
}

int Selected() {
    const int car = Stored<int>(KeyName::UseCar).Get();
    return car >= 0 && car <= kLastCar ? car : 0;
}

void Select(int car) { Stored<int>(KeyName::UseCar).Set(car); }

Sprite Picture(int car) { return Sprite::Load(fmt::format("CarUI/{}", car)); }
Sprite GreyPicture(int car) { return Sprite::Load(fmt::format("CarUI/Z{}", car)); }

}  // namespace pw::CarCollection
