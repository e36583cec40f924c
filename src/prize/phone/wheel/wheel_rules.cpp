/*
 * Decides what a spin wins and where the wheel stops, and keeps the counters for spins, chances
 * and advertisements. DrawPhonePrize picks the tier from the number of spins done, and OutcomeOf
 * turns that tier into a prize, a count and a slot value. Drawing does not advance the spin
 * counter; the wheel does so when it pays.
 */
#include "prize/phone/wheel/wheel_rules.h"

#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"

namespace pw {
namespace {

// Spin 110 is the last scripted one and 111 the first from the bag, whatever the numbers in the
// tier keys suggest.
constexpr int kScriptedSpins = 110;
constexpr int kWinningTickets = 10, kBlankTickets = 90;
constexpr int kWinningGear = 1;

struct Slot {
    std::string_view textKey;
    PhonePrize prize = PhonePrize::None;
    int pieces = 0;
};

// The order is that of the slots on the page. The last two have no prize and no count, so a search
// for won pieces cannot match them.
constexpr Slot kSlots[kWheelSlots] = {{"phone_spin_phone_2", PhonePrize::Phone, 2},
                                      {"phone_spin_air_4", PhonePrize::Earphones, 4},
                                      {"phone_spin_phone_1", PhonePrize::Phone, 1},
                                      {"phone_spin_air_2", PhonePrize::Earphones, 2},
                                      {"phone_spin_phone_10", PhonePrize::Phone, 10},
                                      {"phone_spin_air_1", PhonePrize::Earphones, 1},
                                      {"phone_spin_wholephone_1"},
                                      {"phone_spin_nobody"}};

// Four earphone pieces match index 1 and give slot value 2. Three phone pieces match no slot and
// give 0, but the count is kept, so they are still paid.
WheelOutcome Winning(PhonePrize prize, int pieces) {
    for (int index = 0; index < kWheelSlots; ++index)
        if (kSlots[index].prize == prize && kSlots[index].pieces == pieces) return {prize, pieces, index + 1};
    return {prize, pieces, 0};
}

RewardTier TierOfSpin(int spin) {
    const PlayerDataManger& rewards = PlayerDataManger::Instance();
    if (spin <= kScriptedSpins)
        return rewards.GetPhoneRewardConfig(KeyNameSaverData::lottery_wheel_70_less, spin, false);

    std::optional<ProbabilityValue>& bag = PhoneModuieData::Instance().PhoneRandom;
    // Made at the first draw that needs it and kept in PhoneModuieData, so later draws use the
    // same bag.
    if (!bag) bag.emplace(std::vector{kWinningTickets, kBlankTickets});
    if (bag->GetRandom() != kWinningGear) return nullptr;
    return rewards.GetPhoneRewardConfig(KeyNameSaverData::lottery_wheel_70_greater, 0, true);
}

}  // namespace

WheelOutcome OutcomeOf(const RewardTier& tier) {
    // Phone pieces are looked at first, so a tier with both kinds is shown as a phone win.
    if (tier && tier->phoneFragment > 0) return Winning(PhonePrize::Phone, tier->phoneFragment);
    if (tier && tier->giftFragment > 0) return Winning(PhonePrize::Earphones, tier->giftFragment);
    return {};
}

std::string_view SlotTextKey(int index) {
    return index >= 0 && index < kWheelSlots ? kSlots[index].textKey : "";
}

RewardTier DrawPhonePrize() {
    // With 110 spins done this asks for spin 111. A blank is stored too, as null, in place of the
    // tier before it.
    return PhoneModuieData::Instance().PhoneRewardConfigDTO = TierOfSpin(WheelSpinsDone().Get() + 1);
}

void AddWheelChances(int change) {
    PhoneModuieData& data = PhoneModuieData::Instance();
    data.SetAllLotteryNumber(data.AllLotteryNumber() + change);
}

Stored<int> WheelSpinsDone() { return Stored<int>(KeyNameSaverData::Had_lottery_All); }

// The second argument is the value read while nothing is stored yet.
Stored<int> WheelAdsWatched() { return Stored<int>(KeyNameSaverData::Had_WathTV_All, 1); }

}  // namespace pw
