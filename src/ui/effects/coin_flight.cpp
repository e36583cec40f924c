/*
 * Scatters a coin round its start, then grows it and flies it to its target in one sequence.
 */
#include "ui/effects/coin_flight.h"

#include "engine/base/maths/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace pw {

void LaunchCoin(Ref<Node> coin, Vec3 from, Vec3 to, const CoinFlight& flight, Action landed) {
    const auto stray = [&flight] { return Random::Float(-flight.scatter, flight.scatter); };
    coin->SetPosition(from + Vec3{stray(), stray(), stray()});
    coin->SetLocalScale(0);
    // `departure` counts from the start of the sequence, so a value below `growSeconds` sends the
    // coin off while it still grows.
    Sequence(coin)
        .Append(Tweens::Scale(coin, 1, flight.growSeconds))
        .Insert(flight.departure, Tweens::Move(coin, to, flight.flightSeconds))
        .Call([coin, landed = std::move(landed)] {
            coin->Destroy();
            if (landed) landed();
        });
}

}  // namespace pw
