/*
 * Sets up a row with its page, index, level and widgets, then lets the derived class draw it
 * through Show and answer clicks through Press.
 */
#include "prize/phone/tasks/milestone_entry.h"

#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "state/player/player_data.h"

namespace pw {

bool Milestone::IsClaimed() const { return Stored<bool>(claimedKey).Get(); }

void Milestone::MarkClaimed() const { Stored<bool>(claimedKey).Set(true); }

void MilestoneEntry::Init(PhoneModuieCtrl& page, int entryIndex) {
    page_ = page;
    index = entryIndex;
    // Read once per Init, so a level gained later does not count until Init runs again.
    Leve = PlayerData::Intance().GameLevel();
    TitleText1 = Child<Label>("TitleText1");
    TitleText2 = Child<Label>("TitleText2");
    // Init can run again on the same row, and a binding left over would make one click press
    // twice.
    UndoBindings();
    Btn = BindClick("Btn", &MilestoneEntry::Press);
    Show();
}

void MilestoneEntry::ShowMilestone(const Milestone& milestone) {
    ShowClaimable(*Btn, milestone.IsClaimable(Leve));
    ShowKeyedText(*TitleText1, "phone_task_chance_content", milestone.level);
}

}  // namespace pw
