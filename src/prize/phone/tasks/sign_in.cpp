/*
 * Keeps the daily sign-in as a count of claimed days and a flag for today, and draws the cells
 * from that count. IsDue chooses the tier on offer and leaves it in PhoneModuieData; MarkClaimed
 * then closes the day and moves the count on to the next tier.
 */
#include "prize/phone/tasks/sign_in.h"

#include <algorithm>
#include <string>

#include "engine/ui/pictures/image.h"
#include "prize/phone/page/style.h"
#include "state/calendar/day_change.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"

namespace pw {
namespace {

Stored<int> ClaimedDays() { return Stored<int>(KeyNameSaverData::HadSignDay); }
Stored<bool> ClaimedToday() { return Stored<bool>(KeyNameSaverData::ToDayHadSign); }

}  // namespace

int DailySignIn::DaysClaimed() { return ClaimedDays().Get(); }

bool DailySignIn::IsDue() {
    // Has to come before the flag is read, or yesterday's claim would block today's.
    if (DayChanged(KeyNameSaverData::LastDay)) ClaimedToday().Set(false);
    if (ClaimedToday().Get()) return false;
    // A reference, so the assignment below puts the tier where the sign-in card reads it. With
    // three days claimed it asks for day 4, and a day without a tier is not due.
    RewardTier& tier = PhoneModuieData::Instance().PhoneSignRewardConfigDTO;
    tier =
        PlayerDataManger::Instance().GetPhoneSignRewardConfig(KeyNameSaverData::sign_in, DaysClaimed() + 1);
    return tier != nullptr;
}

// Adds a day at every call, so it must be called once per claim.
void DailySignIn::MarkClaimed() {
    ClaimedToday().Set(true);
    ClaimedDays().Add(1);
}

PW_COMPONENT(PhoneSignItem);

void PhoneSignItem::Init(PhoneModuieCtrl&, int dayIndex) {
    index = dayIndex;
    ItemSprite = Child<Image>(".");
    myText = Child<Label>("Text");
}

void PhoneSignItem::ShowType() {
    // With three days claimed the latest is cell 2: cells 0 and 1 get pian2, cell 2 gets pian1 and
    // the rest pianGet. The floor of 0 keeps the index valid when none is claimed.
    const int latest = std::max(DailySignIn::DaysClaimed() - 1, 0);
    ItemSprite->SetSprite(PhoneSprite(index == latest ? "pian1" : index < latest ? "pian2" : "pianGet"));
    myText->SetText(std::to_string(index + 1));
}

}  // namespace pw
