/*
 * Grants the bonus for a finished level and animates it. The grant changes the player's state at
 * once, and the animation only displays the result. A derived form runs this `OnOpen` first, since
 * it finds the widgets that `GrantAndShow` writes to; afterwards `needAddMoney` and `rewardStr`
 * tell the form what was paid.
 */
#include "menus/older/complete/level_bonus.h"

#include "engine/tween/ui_tweens.h"
#include "gameplay/hud/in_level_screen.h"
#include "menus/dialogs/energy.h"
#include "menus/older/float_balance.h"
#include "state/player/key_names.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "ui/moves/counting.h"

namespace pw {
namespace {

constexpr Vec2 kRiseFrom{-5.8f, -149}, kRiseTo{-5.8f, 54};
constexpr float kCashModeRiseSeconds = 0.8f, kRiseSeconds = 0.5f;
constexpr float kBonusCountSeconds = 0.4f;

}  // namespace

std::optional<float> GrantLevelBonus(bool inCash) {
    const RewardTier tier =
        PlayerDataManger::Instance().GetLeveMonyRewardConfig(KeyName::finished_level_bonus);
    // Returns before the tier is reported or the balance touched, so energy replaces the cash and
    // never adds to it.
    if (!tier || !inCash) {
        AddEnergy(1);
        return std::nullopt;
    }
    LoadConigDataMrg::GetRewardSucess(tier);
    AddToFloatBalance(tier->bonus);
    return tier->bonus;
}

void RisingBonusForm::OnOpen() {
    BaseUIForm::OnOpen();
    Sprite = Child<Image>("Mask/Bg/Sprite");
    AddMoneyText = Child<Label>("Mask/Bg/MoneyText");
    Child("Mask/RedeemBtn/localMoney")->SetActive(PlayerDataManger::Instance().IsBuyUser);
    balance_ = Child<FloatBalanceBar>("Mask/RedeemBtn");
    // Shows the balance from before the grant; a derived form refreshes the bar when the gain is
    // to appear.
    balance_->ShowAmount();
    balance_->ShowLocalMoney();
    if (const auto inLevel = GamePlayForm::Current()) inLevel->ProgressReste();
}

void RisingBonusForm::GrantAndShow(const std::string& cashPrefix) {
    const std::optional<float> cash = GrantLevelBonus();
    needAddMoney = cash.value_or(0);
    rewardStr = !cash;
    AddMoneyText->SetText(rewardStr ? "+1" : "");
    Child("Mask/Bg/PlayMoney")->SetActive(!rewardStr);
    if (rewardStr)
        ShowSprite("UI/wheel_life");
    else if (PlayerDataManger::Instance().IsBuyUser)
        RaiseCash("UI/paypal", cashPrefix, kCashModeRiseSeconds);
    else
        RaiseCash("UI/money_big", "x", kRiseSeconds);
}

void RisingBonusForm::ShowSprite(std::string_view path) {
    // Qualified, because the member `Sprite` hides the type of that name here.
    Sprite->SetSprite(pw::Sprite::Load(path));
    Sprite->SetNativeSize();
}

void RisingBonusForm::RaiseCash(std::string_view sprite, const std::string& prefix, float seconds) {
    ShowSprite(sprite);
    Sprite->GetNode().Rect().SetAnchoredPosition(kRiseFrom);
    // Copies the prefix, as the count outlives this call. Prefix "x" and 12.5 end as "x 12.50".
    const auto text = [prefix](double amount) { return prefix + " " + TwoDecimals(amount); };
    Tweens::Slide(Sprite->GetNode(), kRiseTo, seconds).Then([this, text] {
        CountLabel(AddMoneyText, 0, needAddMoney, text, kBonusCountSeconds);
    });
}

}  // namespace pw
