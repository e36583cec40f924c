/*
 * Keeps a list of prizes in one saved value and pays each by the function of its kind. HoldPrize
 * saves a prize under a new id and schedules PayPrize; an early payment, the scheduled one and the
 * launch all go through PayPrize, which loads the list afresh and does nothing for an id no longer
 * in it. A game prize leaves the list before it is paid, a server prize only when it is settled.
 * Kinds must be registered before PayHeldPrizes runs.
 */
#include "ui/moves/held_prizes.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/log.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/component.h"
#include "state/player/stored.h"

namespace pw {

struct HeldPrizeAccess {
    static void Pay(const PrizeKind& kind, const Json& prize, PrizeId id) { kind.pay_(prize, id); }
    static bool ServerPays(const PrizeKind& kind) { return kind.payer_ == PrizeKind::Payer::Server; }
};

namespace {

// {"last": the latest id, "held": [{"id", "kind", "prize"}]}
const Stored<std::string> kHeld{"heldPrizes"};

// Kinds register themselves while globals of different files are initialized, in no fixed order,
// so the map is built on first use.
std::map<std::string, const PrizeKind*, std::less<>>& Kinds() {
    static std::map<std::string, const PrizeKind*, std::less<>> kinds;
    return kinds;
}

/// The server prizes whose request this run has sent already.
struct Sent {
    std::set<PrizeId> ids;
};

/// An id that HoldPrize can have given, with room for the next.
bool IsId(int id) { return id > 0 && id < std::numeric_limits<PrizeId>::max(); }

/// A record as HoldPrize writes it. One that a damaged or edited save has changed is dropped: paying it
/// would fail again at every launch.
bool IsSound(const Json& item) {
    try {
        if (!IsId(item.At("id").AsInt())) return false;
        item.At("kind").AsText();
        return item.At("prize").IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

// Gives an object with a sound "last" and "held" whatever was saved, so callers read both without
// checks.
Json Load() {
    int last = 0;
    Json items = Json::Array();
    if (const std::string text = kHeld.Get(); !text.empty()) try {
            const Json stored = Json::Parse(text);
            if (const Json* number = stored.Find("last");
                number && number->IsNumber() && IsId(number->AsInt()))
                last = number->AsInt();
            for (const Json& item : stored.At("held").Items()) {
                if (!IsSound(item)) {
                    Log::Error("a held prize that cannot be read: " + item.Dump());
                    continue;
                }
                // Keeps a lost or low "last" from giving out an id that is still held: with ids 4
                // and 7 in the list, the next is 8.
                last = std::max(last, item.At("id").AsInt());
                items.Add(item);
            }
        } catch (const JsonError& error) {
            Log::Error(std::string("held prizes that cannot be read: ") + error.what());
        }
    Json held = Json::Object({{"last", last}});
    held.Set("held", std::move(items));
    return held;
}

void Save(const Json& held) { kHeld.Set(held.Dump()); }

const Json* Find(const Json& held, PrizeId id) {
    const auto& items = held.At("held").Items();
    const auto found =
        std::ranges::find_if(items, [id](const Json& item) { return item.At("id").AsInt() == id; });
    return found == items.end() ? nullptr : &*found;
}

void Forget(Json& held, PrizeId id) {
    Json kept = Json::Array();
    for (const Json& item : held.At("held").Items())
        if (item.At("id").AsInt() != id) kept.Add(item);
    held.Set("held", std::move(kept));
}

}  // namespace

// Stores a view of the name and its own address, so the text must outlive the kind and the kind
// must stay where it was made.
PrizeKind::PrizeKind(std::string_view name, Pay pay, Payer payer) : name_(name), pay_(pay), payer_(payer) {
    if (!Kinds().emplace(name, this).second)
        throw std::logic_error("two kinds of prize are named " + std::string(name));
}

PrizeId HoldPrize(Component& owner, const PrizeKind& kind, Json prize, float seconds) {
    Json held = Load();
    const PrizeId id = held.At("last").AsInt() + 1;
    held.Set("last", id);
    Json item = Json::Object({{"id", id}, {"kind", kind.Name()}});
    item.Set("prize", std::move(prize));
    Json items = held.At("held");
    items.Add(std::move(item));
    held.Set("held", std::move(items));
    // Must come before PayPrize, which finds the prize only in the save.
    Save(held);
    // An owner that no longer runs has nothing left to show it on.
    if (!owner.IsRunning())
        PayPrize(id);
    else
        owner.CallSurely(Action(&owner, [id] { PayPrize(id); }), seconds);
    return id;
}

void PayPrize(PrizeId id) {
    Json held = Load();
    const Json* item = Find(held, id);
    if (!item) return;
    const auto kind = Kinds().find(item->At("kind").AsText());
    // The prize stays in the save, so a launch that knows the kind can still pay it.
    if (kind == Kinds().end()) return Log::Error("a held prize of an unknown kind: " + item->Dump());
    // A copy, because Forget replaces the array that `item` points into.
    const Json prize = item->At("prize");
    const bool serverPays = HeldPrizeAccess::ServerPays(*kind->second);
    if (serverPays) {
        // The prize remains held until the answer, so this set is what stops a second request in
        // the same run.
        if (!PerRun<Sent>().ids.insert(id).second) return;
    } else {
        // Forgotten before the payment, so that a PayPrize called from within the kind's function
        // finds nothing to pay again.
        Forget(held, id);
        Save(held);
    }
    try {
        HeldPrizeAccess::Pay(*kind->second, prize, id);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("a held prize that cannot be paid ({}): {}", error.what(), prize.Dump()));
        // No request can come of an unreadable prize; left held, it would fail again at each
        // launch.
        if (serverPays) SettlePrize(id);
    }
}

bool SettlePrize(PrizeId id) { return TakePrize(id); }

bool TakePrize(PrizeId id) {
    Json held = Load();
    if (!Find(held, id)) return false;
    Forget(held, id);
    Save(held);
    return true;
}

void PayHeldPrizes() {
    const Json held = Load();
    // The ids are gathered first, since each payment loads and may rewrite the list. One that an
    // earlier payment has removed is passed over.
    std::vector<PrizeId> ids;
    for (const Json& item : held.At("held").Items()) ids.push_back(item.At("id").AsInt());
    for (const PrizeId id : ids) PayPrize(id);
}

}  // namespace pw
