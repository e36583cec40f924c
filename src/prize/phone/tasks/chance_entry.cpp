/*
 * Gives one more wheel chance for a watched advertisement or for a level reached. The entry's
 * index chooses the way, and both end in Grant, which stores the chance before it touches the
 * screen. A milestone is paid within the press, whereas the video entry waits for the
 * advertisement's reward.
 */
#include "prize/phone/tasks/chance_entry.h"

#include <array>

#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "prize/phone/wheel/wheel_rules.h"
#include "state/main_object.h"
#include "state/player/key_names.h"
#include "state/sdk/statistics.h"
#include "ui/common/phone_opener.h"
#include "ui/moves/advertisements.h"

namespace pw {
namespace {

constexpr int TagLeve1 = 10, TagLeve2 = 20, TagLeve3 = 50, TagLeve4 = 100, TagLeve5 = 300;

// Entry 1 takes the first row and entry 5 the last. The numbers in the keys do not follow the
// levels: level 10 is stored under wathvideo20. Changing a key would forget the claims already
// stored under it.
constexpr std::array<Milestone, 5> kMilestones = {{{TagLeve1, "wathvideo20"},
                                                   {TagLeve2, "wathvideo50"},
                                                   {TagLeve3, "wathvideo100"},
                                                   {TagLeve4, "wathvideo200"},
                                                   {TagLeve5, "wathvideo500"}}};

void Toast(std::string_view key) { UIBase::Instance().ShowToast(ResManager::GetTextById(key)); }

}  // namespace

PW_COMPONENT(MoreItem);

// Valid for entries 1 to 5 only; the video entry, index 0, has to be ruled out first.
const Milestone& MoreItem::GetMilestone() const { return kMilestones.at(index - 1); }

void MoreItem::Show() {
    BtnText = Btn->Child<Label>("Text");
    ShowKeyedText(*BtnText, IsVideoEntry() ? "phone_task_chance_watch" : "phone_spin_pop_get");
    ShowKeyedText(*TitleText2, "phone_task_chance_tips", "+1");
    if (!IsVideoEntry()) return ShowMilestone(GetMilestone());
    ShowClaimable(*Btn, true);
    ShowKeyedText(*TitleText1, "phone_task_chance_video");
}

void MoreItem::Press() {
    if (IsVideoEntry()) return OfferVideo();
    if (!GetMilestone().IsClaimable(Leve)) return;
    // Marked before the grant, because Grant calls Show, which must already find the milestone
    // claimed to colour the button.
    GetMilestone().MarkClaimed();
    Grant();
}

void MoreItem::OfferVideo() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    // The count starts at 1 and the limit itself is refused, so a limit of 5 would be reached
    // after four additions.
    if (WheelAdsWatched().Get() >= KeyNameSaverData::ShowAdsMaxNumber)
        return Toast("phone_spinoutof_chance_toast");
    RizadUdevEza::DataAPI("ClickToDrawBtnWath");
    OfferRewardedAd(*this, eEntranceType::reward_lottery_click_spin, {.rewarded = {&MoreItem::Grant}});
}

void MoreItem::Grant() {
    AddWheelChances(1);
    WheelAdsWatched().Add(1);
    Toast("phone_get_chance_toast");
    // The advertisement can outlast this entry. The chance is stored by now, and only the
    // redrawing is skipped.
    if (!Exists()) return;
    Show();
    page_->phoneModuleVew->ShowStartButtonText();
}

}  // namespace pw
