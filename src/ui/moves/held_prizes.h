#pragma once

#include <limits>
#include <string_view>

#include "engine/data/json.h"

namespace pw {

class Component;

/// A prize that is decided in the frame that spends its cost, and saved with it in that frame's commit. The
/// screen's animation then only shows it. It is paid once: when the screen says so, or at once when its
/// owner ends, its form closes or the game quits, or at the next launch when the process was killed. It
/// serves what a screen shows being won and what a watched advertisement earns alike.
using PrizeId = int;

/// How one kind of prize is paid from what was saved of it. Define each at namespace scope in the file of
/// the screen that holds it, so that a launch can pay what a killed run left.
class PrizeKind {
public:
    using Pay = void (*)(const Json& prize, PrizeId id);

    /// A kind that a server pays stays held until `SettlePrize`, which its kind calls on the server's own
    /// answer, a refusal too. A request that met no answer, a server's fault or a page that is not the
    /// server's, or that was not answered before a kill or a quit, is sent again by the next launch, and
    /// the server takes it once.
    enum class Payer { Game, Server };

    PrizeKind(std::string_view name, Pay pay, Payer payer = Payer::Game);

    std::string_view Name() const { return name_; }

private:
    friend struct HeldPrizeAccess;

    std::string_view name_;
    Pay pay_;
    Payer payer_;
};

/// For a prize that waits for the player, such as a packet paid when it is closed.
inline constexpr float kUntilTheEnd = std::numeric_limits<float>::infinity();

/// Saves the prize, and pays it `seconds` from now unless the screen has paid it before.
PrizeId HoldPrize(Component& owner, const PrizeKind& kind, Json prize, float seconds);

/// Pays it now, unless it was paid already.
void PayPrize(PrizeId id);

/// A server has answered for a prize of its kind: it is no longer held. Whether it still was, so that of
/// two answers to one prize only the first pays.
bool SettlePrize(PrizeId id);

/// Takes the prize out of the save unpaid, for a screen that pays it its own way. Whether it was held.
bool TakePrize(PrizeId id);

/// At launch: pays what an earlier run held when it ended.
void PayHeldPrizes();

}  // namespace pw
