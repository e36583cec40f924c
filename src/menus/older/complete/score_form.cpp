/*
 * Shows the score of a passed level and, in cash mode, pays gold the moment the form opens. While
 * it is open the play screen's mask is switched off; the screen found at opening is kept, so that
 * closing restores that same one. The play button only closes the form and goes on, as the pay is
 * already done by then.
 */
#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "engine/base/maths/saturating.h"
#include "engine/ui/label.h"
#include "gameplay/hud/in_level_screen.h"
#include "menus/curtain/way_onward.h"
#include "prize/phone/page_entrance.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "ui/forms/base_form.h"

namespace pw {
namespace {

constexpr int kBestScoreText = 1800;

/// A level-complete form that shows the score and pays in gold.
class SuccessFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowScores();
    void GrantGold();
    void Play();

    Ref<GamePlayForm> gamePlayForm;  // hidden while this form is open
};

PW_COMPONENT(SuccessFormCtrl);

void SuccessFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/playButton", &SuccessFormCtrl::Play);
    BindClick("Mask/PhonotButton", EnterPhonePage);
    ShowScores();
    GrantGold();
    gamePlayForm = GamePlayForm::Current();
    if (gamePlayForm) gamePlayForm->FTMaskGo(false);
}

void SuccessFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Empty when no play screen was there at opening, so there is nothing to restore.
    if (!gamePlayForm) return;
    gamePlayForm->ShowBestText();
    gamePlayForm->FTMaskGo(true);
}

void SuccessFormCtrl::ShowScores() {
    PlayerData& player = PlayerData::Intance();
    Child<Label>("Mask/myScore")->SetText(std::to_string(player.NowMyScore()));
    const Ref<Label> downBastScore = Child<Label>("Mask/downBastScore");
    downBastScore->SetText(
        FormatText(ResManager::GetFernhollowStringById(kBestScoreText, downBastScore), player.BastScore()));
    // The player's level already counts the one just passed: at `GameLevel()` 8 the bar runs from
    // 7 to 8.
    Child<Label>("Mask/progressBg/level")->SetText(std::to_string(player.GameLevel() - 1));
    Child<Label>("Mask/progressBg/nextlevel")->SetText(std::to_string(player.GameLevel()));
}

void SuccessFormCtrl::GrantGold() {
    const PlayerDataManger& rewards = PlayerDataManger::Instance();
    // Outside cash mode the tier stays null, which both hides the label and skips the pay.
    const RewardTier tier =
        rewards.IsBuyUser ? rewards.GetLeveEndRewardConfig(KeyName::finished_level_gold_coin) : nullptr;
    const Ref<Label> AddGoldNumber = Child<Label>("Mask/AddGoldNumber");
    AddGoldNumber->GetNode().SetActive(tier != nullptr);
    if (!tier) return;

    AddGoldNumber->SetText(fmt::format("+{}", tier->goldCoin));
    PlayerData& player = PlayerData::Intance();
    // A sum beyond the number's range stops at its limit instead of wrapping round to a negative
    // balance.
    player.SetGoldNumber(SaturatingAdd(player.GoldNumber(), tier->goldCoin));
    LoadConigDataMrg::GetRewardSucess(tier);
}

void SuccessFormCtrl::Play() {
    CloseSelf();
    GoOnToNextLevel();
}

}  // namespace
}  // namespace pw
