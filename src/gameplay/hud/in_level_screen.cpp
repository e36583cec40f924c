/*
 * Runs the screen that is shown during a level: its labels and buttons, the score popups and the
 * car's arrival. OnOpen finds the widgets first, then binds buttons and listeners, and fills the
 * screen last, because Show and GamePlayRest write to those widgets. From then on notifications
 * refresh single labels, and taps open other forms, some of them only while the car rests. The
 * score, the kind of gain and the car's state live in PlayerData, so the methods read them there
 * at the moment they need them.
 */
#include "gameplay/hud/in_level_screen.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "cashout/screen/cash_out_screen.h"
#include "core/log.h"
#include "engine/tween/tweens.h"
#include "gameplay/guide/cash_out_guide.h"
#include "gameplay/guide/tutorial/tutorial.h"
#include "gameplay/hud/car_entrance.h"
#include "gameplay/hud/effects/score_popup.h"
#include "gameplay/hud/fruit_cell.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/level/mountain.h"
#include "gameplay/pickups/midway_pickups.h"
#include "prize/phone/page_entrance.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/cash_out_keys.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "state/sdk/super_sdk.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/counting.h"

namespace pw {
namespace {

constexpr int kKeySlots = 3;
constexpr int kFirstLevelWithPhonePage = 4;

/// The number that the popup of this kind shows, or none for a landing.
std::optional<float> PickupAmount(const LevelRun& run) {
    switch (run.AddScoreType) {
        case rewardType::Gold: return kMidwayGold;
        case rewardType::Fruit:
        case rewardType::RaffleCard: return 1;
        case rewardType::mony: return run.LevelAddMony;
        default: return std::nullopt;
    }
}

}  // namespace

PW_COMPONENT(GamePlayForm);

Ref<GamePlayForm> GamePlayForm::Current() { return GetForm<GamePlayForm>(UIFormName::GamePlayForm); }

void GamePlayForm::OnOpen() {
    BaseUIForm::OnOpen();
    FindWidgets();
    FindFingerGuide();
    BindButtons();
    Listen(KeyName::AddScore, &GamePlayForm::AddScore);
    Listen(KeyName::RaffleCardNumberChange, &GamePlayForm::RaffleCardNumberChange);
    for (const auto change : {KeyName::BonusChange, KeyName::GoldChange, KeyName::MonyChange})
        Listen(change, &GamePlayForm::MonyChange);
    // PlayerData keeps this callback, so OnClose has to remove the same pair of object and method.
    PlayerData::Intance().progressChanged.Add({this, &GamePlayForm::showProgress});

    Show();
    showProgress();
    AudioManager::Instance().PlayTones(AudioTones::start);
}

void GamePlayForm::OnClose() {
    BaseUIForm::OnClose();
    PlayerData::Intance().progressChanged.Remove({this, &GamePlayForm::showProgress});
    Tweens::CompleteOn(scoreNum);  // points are only stored when their count ends
}

void GamePlayForm::FindWidgets() {
    MaskGo = Child("Mask");
    AddScoreRoot = Child("Mask/AddScoreRoot");
    progress = Child<LevelProgress>("Mask/progressBg");
    scoreNum = Child<Label>("Mask/myScore/num");
    bestText = Child<Label>("Mask/bestText");
    monyText = Child<Label>("Mask/Red/Image/Text");
    xianJinText = Child<Label>("Mask/RedeemBtn/Image/Text");
    FruitText = Child<Label>("Mask/FruitBtn/Image/Text");
    ShareBtn = Child("Mask/ShareBtn");
    keyBg = Child("Mask/KeyBg");
    // Node names count from 1 and the list from 0: `key1` is entry 0 and `key3` is entry 2.
    for (int slot = 1; slot <= kKeySlots; ++slot)
        keyGameList.push_back(keyBg->Child(fmt::format("key{}/key", slot)));
}

void GamePlayForm::BindButtons() {
    BindClick("Mask/HomeButton", &GamePlayForm::GoHome);
    BindClick("Mask/RedeemBtn", &GamePlayForm::OpenCashOut);
    BindClick("Mask/LotteryBtn", [this] { OpenWhenCarRests(UIFormName::LotteryForm); });
    BindClick("Mask/FruitBtn", [this] { OpenWhenCarRests(UIFormName::FruitForm); });
    BindClick("Mask/HowToPlayBtn", [] { OpenForm(UIFormName::GuideWacth); });
    BindClick("Mask/SetBtn", [] { OpenForm(UIFormName::SettingForm); });
    phoneBtn = BindClick("Mask/PhonotButton", EnterPhonePage);
}

void GamePlayForm::Show() {
    const PlayerData& player = PlayerData::Intance();
    scoreNum->SetText(std::to_string(player.NowMyScore()));
    monyText->SetText(std::to_string(player.GoldNumber()));
    FruitText->SetText(FruitTally());
    ShowBestText();
    AddStrengthTime::Instance().CheckCountdown();
    Log::Info(fmt::format("IsBuyUser: {}", PlayerDataManger::Instance().IsBuyUser));
    GamePlayRest();
}

void GamePlayForm::GamePlayRest() {
    const int level = PlayerData::Intance().GameLevel();
    Report(APIstatEvent::show_game_start, level);
    keyBg->SetActive(Stored<bool>(KeyName::ShoKeyTipForm).Get());
    // All keys are switched off first, because RaffleCardNumberChange can only switch them on.
    for (const Ref<Node>& key : keyGameList) key->SetActive(false);
    RaffleCardNumberChange();
    phoneBtn->SetActive(level >= kFirstLevelWithPhonePage);
    ShowProssType();
    CarMove();
    progress->ShowLevelNumbers();
}

void GamePlayForm::CarMove() {
    ReplaceCar();
    // During the tutorial the new car is left where it is, since NewGuideManager lines it up and
    // drives it in at its own step.
    if (!NewGuideManager::IsFinished()) return;
    constexpr float kWaitSeconds = 1;
    LineCarUp();
    // Kept so that GoHome can tell this arrival, which the player may leave, from any other
    // movement of the car, which he may not.
    driveIn_ = DriveCarIn(kWaitSeconds);
}

void GamePlayForm::ShowProssType() { progress->ShowMarkers(); }
void GamePlayForm::showProgress() { progress->ShowFill(); }
void GamePlayForm::ProgressReste() { progress->SetFill(0); }
void GamePlayForm::ShowBestText() { bestText->SetText(std::to_string(PlayerData::Intance().BastScore())); }
void GamePlayForm::FTMaskGo(bool shown) { MaskGo->SetActive(shown); }

// Presses nothing: it measures the road from the car's mountain to the next one, keeps the length
// for the ring and returns it. The car must have a mountain to stand on, as the result of Stop()
// is used unchecked.
float GamePlayForm::SimulateClick() { return RoadLength = MountainCtrl::Stop()->LengthToNext(); }
float GamePlayForm::LengthOfThree() const { return MountainCtrl::Stop()->LengthToAfterNext(); }

void GamePlayForm::RaffleCardNumberChange() {
    // Five cards light the three slots there are; with none the loop does not run.
    const int keys = std::min(PlayerData::Intance().RaffleCardNumber(), kKeySlots);
    for (int i = 0; i < keys; ++i) keyGameList[static_cast<size_t>(i)]->SetActive(true);
}

// Serves the bonus, gold and money notifications alike. It reads the present totals instead of a
// change, so it does not matter which of them comes or in what order.
void GamePlayForm::MonyChange() {
    CountLabelTo(monyText, PlayerData::Intance().GoldNumber());
    FruitText->SetText(FruitTally());
}

void GamePlayForm::AddMoneyAniCallbacke() {
    const float balance = PlayerData::Intance().Mony();
    // The balance already holds the gain, so the count starts below it: a balance of 12.50 after a
    // gain of 0.50 runs from 12.00 to 12.50.
    CountLabel(xianJinText, balance - AddMoneyNumber, balance,
               [](double amount) { return fmt::format("{:.2f}", amount); });
}

void GamePlayForm::AddScore(const Notification& notification) {
    PlayerData& player = PlayerData::Intance();
    const std::optional<float> pickup = PickupAmount(player);
    const Ref<Node> popup = player.AddScoreItem()->Clone(AddScoreRoot);
    popup->Get<AddScoreItem>()->Init(notification.As<Vec3>(), pickup.value_or(player.AddScore),
                                     player.AddScoreType);
    // A landing has no pickup amount, so its popup shows AddScore and those points are counted
    // into the score. A pickup's amount is just shown here.
    if (!pickup) CountScore(player.AddScore);
    // Reset last, because the amount and the icon above both depend on it. Left as it was, it
    // would make the next landing look like another pickup.
    player.AddScoreType = rewardType::Not;
}

void GamePlayForm::CountScore(int points) {
    // Ending the running count stores its points before the score is read. With a score of 10 and
    // a count of 3 under way, a new gain of 2 starts from 13; without this line it would start
    // from 10 and the 3 would be lost.
    Tweens::CompleteOn(scoreNum);
    const int score = PlayerData::Intance().NowMyScore();
    CountLabel(scoreNum, score, score + points).Then([=] {
        PlayerData::Intance().SetNowMyScore(score + points);
    });
}

void GamePlayForm::OnFrame() {
    if (!IsOpen() || !*PlayerDataManger::useSuperSdk || GuideKey() != GuideStep::end) return;
    // Static, so that the name is built once and not again on each frame.
    static const std::string placement = EnumName(eEntranceType::banner_ads);
    // The banner belongs to this screen while it is the topmost form; once another form has a
    // higher order, the banner is hidden.
    if (myForm->m_sortingOrder == CUIManager::Instance().GetMaxSortingOrder(false))
        SuperSdk::ShowBannerAds(placement);
    else
        SuperSdk::HideBannerAds();
}

void GamePlayForm::GoHome() {
    // A turn that went on behind the home screen would open its chest or its failure there.
    const LevelRun& run = PlayerData::Intance();
    if (run.IsPointerDown || (run.CarIsMove && !driveIn_)) return;
    CloseSelf();
    OpenForm(UIFormName::MainForm);
    Report(APIstatEvent::click_return);
}

// A tap while the car moves is dropped, not kept for later.
void GamePlayForm::OpenWhenCarRests(std::string_view form) {
    if (!PlayerData::Intance().CarIsMove) OpenForm(form);
}

void GamePlayForm::OpenCashOut() {
    if (PlayerData::Intance().CarIsMove) return;
    // The overlay has done its work, whether or not the cash-out screen can go on with the guide.
    GetNode().Get<GuideCtrl>()->HideCashOutGuide();
    if (!PlayerDataManger::Instance().IsBuyUser) return;

    const auto screen = OpenForm<NewCashOutFormCtrl>(CashOutFormPath::NewCashOutForm);
    Report(APIstatEvent::click_cash_icon);
    // The tap is reported whenever a buying user opens the screen, but the guide's own step just
    // while that guide is still needed.
    if (!CashOutData::Instance().NeedGuideCashout()) return;
    Report(APIstatEvent::cashout_step1);
    if (screen) screen->needShowGuide = true;
}

}  // namespace pw
