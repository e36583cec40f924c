/*
 * Pays the bonus of a passed level as soon as the form opens, then waits for one of two exits, the
 * next level or home. Both exits share `leaving_`, so the first accepted tap shuts out the other.
 * Each hands the paid amount on by value, so announcing it later needs nothing from this form.
 */
#include "menus/older/complete/box_level_form.h"

#include <utility>

#include "gameplay/play/player_ctrl.h"
#include "menus/curtain/way_home.h"
#include "menus/curtain/way_onward.h"
#include "menus/dialogs/energy.h"
#include "menus/map/node_rewards.h"
#include "menus/older/float_balance.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/curtain_switch.h"

namespace pw {
namespace {

constexpr float kTouchDelay = 1;

void GuideToWheelIfDue() {
    // Only reads "WheelLock": the guide comes up at each opening in cash mode until that flag is
    // set elsewhere.
    const bool reached = PlayerData::Intance().GameLevel() >= PlayerData::WheelLevelLock;
    if (reached && !Stored<bool>("WheelLock").Get() && PlayerDataManger::Instance().IsBuyUser)
        OpenForm(UIFormName::GuideWheelForm);
}

}  // namespace

bool HasUntakenTicket(int level) {
    constexpr auto& kinds = PlayerData::AllLevelRewardType;
    constexpr int kListed = std::ssize(kinds), kTicketEvery = 5;
    if (level > kListed) {
        // Starts past the list and stops short of `level`: with 20 kinds listed, level 30 checks
        // node 25 alone, level 31 checks 25 and 30.
        for (int node = kListed + kTicketEvery; node < level; node += kTicketEvery)
            if (!NodeRewardTaken(node).Get()) return true;
        return false;
    }
    for (int node = 1; node <= kListed; ++node) {
        const auto kind = static_cast<ItemRewardType>(kinds.at(static_cast<size_t>(node - 1)));
        if (kind == ItemRewardType::phono && !NodeRewardTaken(node).Get()) return true;
    }
    return false;
}

PW_COMPONENT(BoxSuccessFormCtrl);

void BoxSuccessFormCtrl::OnOpen() {
    RisingBonusForm::OnOpen();
    BindClick("Mask/Bg/ContinueBtn", &BoxSuccessFormCtrl::Continue);
    BindClick("Mask/Bg/HomBtn", &BoxSuccessFormCtrl::GoHome);
    CloseOtherRefillers();

    // The base has already shown the balance without the bonus, so the bar is written again after
    // the grant.
    GrantAndShow(CashOutData::Instance().CurrencySymbol());
    balance_->ShowAmount();
    balance_->ShowLocalMoney();
    GuideToWheelIfDue();
    Child("Mask/Bg/HomBtn/tip")->SetActive(HasUntakenTicket(PlayerData::Intance().GameLevel()));
}

void BoxSuccessFormCtrl::OnClose() {
    RisingBonusForm::OnClose();
    PlayerData::Intance().SetRaffleCardNumber(0);
    if (const auto plank = PlayerCtrl::intance()) plank->UpDownChangeInvoke(kTouchDelay);
}

void BoxSuccessFormCtrl::AddStrengthCallbacke() { AddEnergy(kRefillEnergy); }

void BoxSuccessFormCtrl::Continue() {
    // Energy is tested before the flag is set, so a refused tap leaves both buttons working.
    if (leaving_ || !RequireEnergy()) return;
    leaving_ = true;
    SwitchBehindCurtain([cash = needAddMoney] {
        EnterNextLevelFrom(UIFormName::BoxSuccessForm);
        AnnounceLevelCash(cash);
    });
}

void BoxSuccessFormCtrl::GoHome() {
    if (std::exchange(leaving_, true)) return;
    GoHomeAfterLevel({UIFormName::BoxSuccessForm}, [cash = needAddMoney] { AnnounceLevelCash(cash); });
}

}  // namespace pw
