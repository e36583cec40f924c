/*
 * Builds the entries of the page's lower sections and refreshes them from stored state. The
 * entries already exist in the scene; each is found once, given the page and its number, and kept
 * for later refreshes. The prize bars hold no state here: each refresh reads the pieces and the
 * redeem state anew.
 */
#include "prize/phone/page/sections.h"

#include <fmt/format.h>

#include "core/utility/values/text_helpers.h"
#include "engine/ui/pictures/image.h"
#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "prize/phone/popups/sign_in_popup.h"
#include "prize/phone/tasks/chance_entry.h"
#include "prize/phone/tasks/level_task.h"
#include "prize/phone/tasks/sign_in.h"

namespace pw {
namespace {

// An entry's number is its place in the tree search, so reordering the nodes in the scene
// renumbers the entries.
template <class Entry>
std::vector<Ref<Entry>> BuildEntries(PhoneModuieCtrl& page, Node& holder) {
    const std::vector<Ref<Entry>> entries = holder.GetAllInTree<Entry>();
    int index = 0;
    for (const Ref<Entry>& entry : entries) entry->Init(page, index++);
    return entries;
}

void ShowPrize(PhonePrize prize, Image& bar, Label& count, Node& button) {
    const int pieces = PiecesOf(prize);
    // The cast keeps the fraction: half the pieces fill the bar to 0.5, where integer division
    // would give 0 until the prize is complete.
    bar.SetFill(static_cast<float>(pieces) / kPiecesForPrize);
    count.SetText(fmt::format("{}/{}", pieces, kPiecesForPrize));
    // Only a prize still being collected moves on, so a redeemed one with enough pieces is not
    // opened again. The state is read afresh below, which lights the button in the same call.
    if (pieces >= kPiecesForPrize && RedeemStateOf(prize) == RedeemState::Collecting)
        SetRedeemState(prize, RedeemState::Redeemable);
    ShowClaimable(button, RedeemStateOf(prize) == RedeemState::Redeemable);
}

}  // namespace

// Runs while the page is still filling its phoneModuleLogic, which stays empty until this returns,
// so the steps here use this object directly. The page's widgets must have been found before.
PhoneModuleLogic::PhoneModuleLogic(PhoneModuieCtrl& page) : page_(page) {
    OfferSignIn();
    SignItemType();
    FindSuipian();
    ShowRules();
    showArewdJindu();
}

void PhoneModuleLogic::OfferSignIn() const {
    if (DailySignIn::IsDue()) PhoneSignCtrl::Open(page_);
}

void PhoneModuleLogic::SignItemType() {
    days_ = BuildEntries<PhoneSignItem>(page_, *page_.Widgets().qiandao);
    ShowSignItemType();
}

void PhoneModuleLogic::ShowSignItemType() const {
    for (const Ref<PhoneSignItem>& day : days_) day->ShowType();
}

void PhoneModuleLogic::FindSuipian() { tasks_ = BuildEntries<SuipianItem>(page_, *page_.Widgets().Suipian); }

void PhoneModuleLogic::FindMoreItem() {
    chanceEntries_ = BuildEntries<MoreItem>(page_, *page_.Widgets().More);
}

void PhoneModuleLogic::ShowRules() const {
    const std::string rules = ReplaceAll(ResManager::GetTextById("phone_rule_content"), " ", "\u00A0");
    // Both labels need the same text and font: the height of RuleTextKuang is what the page adds
    // to its own.
    for (const Ref<Label>& label : {page_.Widgets().ruleText, page_.Widgets().RuleTextKuang}) {
        label->SetText(rules);
        ResManager::UseFontOfLanguage(*label);
    }
}

void PhoneModuleLogic::showArewdJindu() const {
    ShowPrize(PhonePrize::Phone, *page_.Widgets().Arewd1Jindu, *page_.Widgets().Arewd1JinduText,
              *page_.Widgets().Arewd1Btn);
    ShowPrize(PhonePrize::Earphones, *page_.Widgets().Arewd2jindu, *page_.Widgets().Arewd2jinduText,
              *page_.Widgets().Arewd1Btn2);
}

}  // namespace pw
