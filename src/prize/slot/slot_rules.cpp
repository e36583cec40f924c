/*
 * Decides what a spin wins, pays it and picks the symbols to show, apart from any display.
 * OutcomeOf names the result of a drawn tier, SpendTier consumes that tier at the draw, and Grant
 * later credits the player from a copy of it.
 */
#include "prize/slot/slot_rules.h"

#include "engine/base/maths/random.h"
#include "engine/base/maths/saturating.h"
#include "prize/slot/spin_button.h"
#include "state/player/player_data.h"
#include "state/rewards/reward_loader.h"

namespace pw::SlotRules {
namespace {

constexpr std::array kOffsets = {rewar1, rewar2, rewar3, rewar4, rewar5};
constexpr int kSymbols = kOffsets.size();
constexpr int kBlank = 5;  // the symbol without a prize

int AnySymbol() { return Random::Int(1, kSymbols + 1); }

}  // namespace

SlotOutcome OutcomeOf(const RewardTier& tier) {
    using enum SlotOutcome;
    if (!tier) return TicketBack;
    // The first field that is filled decides: a tier with bonus 2 and goldCoin 100 is Cash, and
    // Grant pays only the 2.
    if (tier->bonus > 0) return Cash;
    if (tier->goldCoin > 0) return Gold;
    if (!tier->fruit.empty()) return Fruit;
    return tier->ticket > 0 ? TicketBack : EmptyTier;
}

bool IsMiss(SlotOutcome outcome) { return outcome == SlotOutcome::Miss || outcome == SlotOutcome::EmptyTier; }

void SpendTier(SlotOutcome outcome, const RewardTier& tier) {
    using enum SlotOutcome;
    if (outcome == Cash || outcome == Gold || outcome == Fruit) LoadConigDataMrg::GetRewardSucess(tier);
}

void Grant(SlotOutcome outcome, const RewardConfigDTO& tier) {
    PlayerData& player = PlayerData::Intance();
    switch (outcome) {
        case SlotOutcome::Cash: return player.SetMony(player.Mony() + tier.bonus);
        case SlotOutcome::Gold:
            return player.SetGoldNumber(SaturatingAdd(player.GoldNumber(), tier.goldCoin));
        case SlotOutcome::Fruit: return player.SetFruit(tier.fruit, 1);
        case SlotOutcome::TicketBack: return AddTickets(1);
        default: return;
    }
}

std::array<int, 3> DrawSymbols(SlotOutcome outcome) {
    if (const int symbol = static_cast<int>(outcome); !IsMiss(outcome)) return {symbol, symbol, symbol};

    const int first = AnySymbol(), second = AnySymbol();
    // Keeps a miss from showing three alike or ending on two blanks: after 4, 4 the third is
    // redrawn until it is not 4, and after 2, 5 until it is not 5.
    const bool mustDiffer = first == second || second == kBlank;
    int third = AnySymbol();
    while (mustDiffer && third == second) third = AnySymbol();
    return {first, second, third};
}

float OffsetOf(int symbol) { return kOffsets.at(symbol - 1); }

}  // namespace pw::SlotRules
