/*
 * Runs the rows that pay phone pieces for reaching a level. Show draws a row from its entry in
 * kTasks and the stored claim; Press checks the claim, credits the tier, opens the result card and
 * marks the task done.
 */
#include "prize/phone/tasks/level_task.h"

#include <array>
#include <optional>
#include <utility>

#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "prize/phone/popups/result_popup.h"
#include "state/main_object.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"

namespace pw {
namespace {

struct Task {
    Milestone milestone;
    std::string_view remark;
    std::optional<APIstatEvent> claimEvent;  // a task without one is only on show
};

constexpr int Tast1Tag = 20, Tast2Tag = 50, Tast3Tag = 200, Tast4Tag = 35;

// A row's index selects its task, so the order here is the order on the page. As with any stored
// key, the strings are what remembers a claim, and their numbers differ from the levels: level 20
// uses phoneLeve100.
constexpr std::array<Task, 4> kTasks = {
    {{{Tast1Tag, "phoneLeve100"}, "*1", APIstatEvent::click_lottery_task1},
     {{Tast2Tag, "phoneLeve200"}, "*1", APIstatEvent::click_lottery_task2},
     {{Tast3Tag, "phoneLeve1000"}, "*1", APIstatEvent::click_lottery_task3},
     {{Tast4Tag, "phoneLeve2000"}, "*10", std::nullopt}}};

}  // namespace

PW_COMPONENT(SuipianItem);

void SuipianItem::Show() {
    const Task& task = kTasks.at(index);
    ShowMilestone(task.milestone);
    ShowKeyedText(*TitleText2, "phone_task_comlevel_tips", task.remark);
    hadBtn = Child("hadBtn");
    hadBtn->SetActive(task.milestone.IsClaimed());
}

void SuipianItem::Press() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    // Looked up with the same arguments for every row, and left in PhoneTaskConfigDTO even when
    // the press then pays nothing.
    const RewardTier tier =
        PlayerDataManger::Instance().GetPhoneRewardConfig(KeyNameSaverData::lottery_wheel_task_3, 0, false);
    PhoneModuieData::Instance().PhoneTaskConfigDTO = tier;

    const Task& task = kTasks.at(index);
    // The fourth task has no event, so it stops here at whatever level the player is.
    if (!task.claimEvent || !task.milestone.IsClaimable(Leve)) return;
    // Without a tier nothing is paid and the task stays claimable, but the press is still
    // reported.
    if (tier) {
        CreditPieces(tier);
        Announce(tier->phoneFragment);
        MarkClaimed();
    }
    Report(*task.claimEvent);
}

void SuipianItem::Announce(int pieces) {
    if (!page_) return;
    // The totals have changed by the time this is called, so the page can draw the new ones behind
    // the card.
    page_->phoneModuleLogic->showArewdJindu();
    PhoneRewardCtrl::Open(*page_, PhonePrize::Phone, pieces, PhoneRewardCtrl::Source::Task);
}

void SuipianItem::MarkClaimed() {
    kTasks.at(index).milestone.MarkClaimed();
    // Drawing the row again turns the badge on and takes the claimable look off the button.
    if (Exists()) Show();
}

void SuipianItem::OnRecordReply(const std::string& reply) {
    if (const auto record = AdoptServerPieces(reply)) Announce(record->phoneFragment);
    OnRecordTimeOut();
}

void SuipianItem::OnRecordTimeOut() {
    if (std::exchange(UserRewardRecordTimeOut, false)) MarkClaimed();
}

}  // namespace pw
