/*
 * Runs the older home screen from its opening to the tap on play. Opening finds the widgets first,
 * since the buttons' actions, the listeners and `Show` all use them. Two flags hold taps back, one
 * during the phone's introduction and one after play is accepted. Later gains arrive as
 * notifications: `MonyChange` counts on from the number shown, while `AddMoneyShow` flies icons
 * first and counts when they have landed.
 */
#include <functional>
#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "gameplay/guide/older/guide_steps.h"
#include "gameplay/hud/effects/fly_move.h"
#include "gameplay/hud/fruit_cell.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/play/player_ctrl.h"
#include "menus/curtain/way_onward.h"
#include "menus/dialogs/energy.h"
#include "menus/dialogs/icon_burst.h"
#include "menus/older/float_balance.h"
#include "prize/phone/page_entrance.h"
#include "state/cashout/cash_out_keys.h"
#include "state/main_object.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/base_form.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/curtain_switch.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kFirstLevelWithPhone = 3;
constexpr int kMoneyIcons = 8;

// The phone drops into view, rests, and slips into its button.
constexpr float kPhoneRestY = -367, kPhoneTuckedScale = 0.5f;
constexpr float kPhoneDropSeconds = 0.7f, kPhoneTuckSeconds = 0.5f;
constexpr int kPhoneRestMillis = 500;

/// The home screen from before the level map: a play button and the balances, over the level itself.
class mainFormCtrl final : public BaseUIForm, public StartsOnPress, public PlayButtonPointer {
public:
    void OnOpen() override;

    void PlayButtonOnclicke() override;
    void ShowFinger(bool shown) override { Finger->SetActive(shown); }

private:
    void FindWidgets();
    void BindButtons();
    Ref<Node> BindButton(std::string_view path, std::function<void()> action);
    Ref<Node> BindEntrance(std::string_view path, std::string_view form, APIstatEvent event);

    void Show();
    void ShowGoldAndFruit();
    void ShowPhoneButton();
    void TuckPhoneAway();
    void MonyChange();
    void AddStrengthShow(const Notification& notification);
    void AddMoneyShow(const Notification& notification);

    bool TakesTaps() const { return !notCanBtnOn && !starting_; }

    Ref<Node> BG, flyStart, flyEnd, Finger, LoadingText;
    Ref<Node> AddStrenthStartPoint, addMoney;  // where bursts start, and where that of money ends
    Ref<Node> catchOutButton, LotteryBtn, RedeemBtn, FruitBtn;
    Ref<Node> PhonoButton, phonoImage;
    Ref<Label> Mony;  // gold
    Ref<Label> hadFruitCount;
    Ref<FloatBalanceBar> balance_;

    bool notCanBtnOn = false;  // the phone is being introduced
    bool starting_ = false;    // from the tap on play until the level
    float AddMoneyNumber = 0;  // what the running burst of money stands for
};

PW_COMPONENT(mainFormCtrl);

void mainFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    FindWidgets();
    BindButtons();
    Listen(KeyName::MonyChange, &mainFormCtrl::MonyChange);
    Listen(KeyName::AddStrengthShow, &mainFormCtrl::AddStrengthShow);
    Listen(KeyName::AddMoneyShow, &mainFormCtrl::AddMoneyShow);
    Show();
}

void mainFormCtrl::FindWidgets() {
    BG = Child("BG");
    // Used in both directions: the icon of a tap on play leaves from here, and bursts of energy
    // fly to it.
    flyStart = Child("BG/TimeRoot/bg/flyStart");
    flyEnd = Child("BG/PlayButton/flyEnd");
    Finger = Child("BG/Finger");
    LoadingText = Child("BG/LoadingText");
    AddStrenthStartPoint = Child("BG/AddStrenthStartPoint");
    addMoney = Child("BG/RedeemBtn/addMoney");
    phonoImage = Child("BG/PhonotButton/phono");
    Mony = Child<Label>("BG/catchOutButton/mony/Text");
    hadFruitCount = Child<Label>("BG/FruitBtn/Image/Text");
    balance_ = Child<FloatBalanceBar>("BG/RedeemBtn");
}

void mainFormCtrl::BindButtons() {
    using enum APIstatEvent;
    // Bound without the `BindButton` gate, as `PlayButtonOnclicke` is public and makes the same
    // test itself.
    BindClick("BG/PlayButton", &mainFormCtrl::PlayButtonOnclicke);
    // Tests only `starting_`, so the instructions can be opened even while the phone is being
    // introduced.
    BindClick("BG/HowToPlayBtn", [this] {
        if (!starting_) OpenForm(UIFormName::GuideWacth);
    });
    BindButton("BG/SettingButton", [] { OpenForm(UIFormName::SettingForm); });
    BindButton("BG/TimeRoot/bg", [] { OpenForm(UIFormName::AddStrengthForm); });
    BindButton("BG/wxButton", [] {});
    PhonoButton = BindButton("BG/PhonotButton", EnterPhonePage);
    // This and the cash button open the same form; they differ only in the event reported.
    catchOutButton = BindEntrance("BG/catchOutButton", CashOutFormPath::NewCashOutForm, click_coin_icon);
    RedeemBtn = BindEntrance("BG/RedeemBtn", CashOutFormPath::NewCashOutForm, click_cash_icon);
    LotteryBtn = BindEntrance("BG/LotteryBtn", UIFormName::LotteryForm, click_slot_icon);
    FruitBtn = BindEntrance("BG/FruitBtn", UIFormName::FruitForm, click_fruit_icon);
}

// The gate is tested at each tap, not when the button is bound, so a change of either flag takes
// effect at once.
Ref<Node> mainFormCtrl::BindButton(std::string_view path, std::function<void()> action) {
    return BindClick(path, [this, action] {
        if (TakesTaps()) action();
    });
}

// The stored action keeps `form` as a view, so the text behind it must outlive the button, as the
// path constants do.
Ref<Node> mainFormCtrl::BindEntrance(std::string_view path, std::string_view form, APIstatEvent event) {
    return BindButton(path, [form, event] {
        OpenForm(form);
        Report(event);
    });
}

void mainFormCtrl::Show() {
    ShowPhoneButton();
    balance_->ShowAmount();
    balance_->ShowLocalMoney();
    ShowGoldAndFruit();
    Report(APIstatEvent::show_home_page);
    Child<Label>("BG/BestScorRoot/BestNumber")->SetText(std::to_string(PlayerData::Intance().BastScore()));
    CloseForm(UIFormName::GamePlayForm);
    CloseOtherRefillers(UIFormName::OlderMainForm);

    const bool cashMode = PlayerDataManger::Instance().IsBuyUser;
    // These four belong to cash mode; `LoadingText` takes the opposite state, so it shows just
    // when they are hidden.
    for (const Ref<Node>& button : {LotteryBtn, RedeemBtn, FruitBtn, catchOutButton})
        button->SetActive(cashMode);
    LoadingText->SetActive(!cashMode);

    Child<LevelProgress>("BG/progressBg")->ShowLevelNumbers();
    GuideManager::Intance().OpenGuide(GuideStep::mainUIGuide);
    // The flag is set before the call, so later openings skip it for as long as the flag stays
    // set.
    if (!std::exchange(*RizadUdevEza::hadWhenShowPageHome, true)) RizadUdevEza::WhenShowPageHome();

    // Switching the touch surface on first drops a delayed switch that would undo switching it off.
    PlayerCtrl::intance()->SelImageTrueInvoke();
    PlayerCtrl::intance()->TouchDisable();
}

void mainFormCtrl::ShowGoldAndFruit() {
    const PlayerData& player = PlayerData::Intance();
    Mony->SetText(std::to_string(player.GoldNumber()));
    hadFruitCount->SetText(FruitTally());
}

void mainFormCtrl::ShowPhoneButton() {
    const bool offered = PlayerData::Intance().GameLevel() >= kFirstLevelWithPhone;
    PhonoButton->SetActive(offered);
    const Stored<bool> introduced{"fistEndPhonoAniShow"};
    if (!offered || introduced.Get()) return;

    // Stored as the introduction starts, not as it ends, so one that is cut short is not played
    // again.
    introduced.Set(true);
    notCanBtnOn = true;
    phonoImage->SetActive(true);
    // Drop, rest and tuck take 0.7, 0.5 and 0.5 seconds, so gated buttons ignore taps for about
    // 1.7 seconds.
    Tweens::Slide(phonoImage, Axis::Y, kPhoneRestY, kPhoneDropSeconds).Eased(Ease::OutBack).Then([this] {
        AfterMillis(kPhoneRestMillis, {this, &mainFormCtrl::TuckPhoneAway});
    });
}

void mainFormCtrl::TuckPhoneAway() {
    // The screen may have closed during the rest, and then no further movement is started.
    if (!IsOpen()) return;
    Tweens::Scale(phonoImage, kPhoneTuckedScale, kPhoneTuckSeconds).Linear();
    // The image is a child of the phone button, so position zero is relative to that button. The
    // scaling beside it lasts equally long, which lets the end of this slide stand for both.
    Tweens::Slide(phonoImage, Vec2(0), kPhoneTuckSeconds).Linear().Then([this] {
        phonoImage->SetActive(false);
        notCanBtnOn = false;
    });
}

void mainFormCtrl::PlayButtonOnclicke() {
    // The energy test comes last, so a tap that is refused for another reason never asks for
    // energy. `starting_` is set only after all three pass, which leaves play usable after a
    // refusal.
    if (!TakesTaps() || !Main::Instance().ButtonOnclickTime() || !RequireEnergy()) return;
    starting_ = true;
    // The steps are chained: the icon lands, the curtain switch begins, and the level is entered
    // within it. Neither callback captures the screen, so they do not depend on it still being
    // there.
    FlyMove::Fly(BG, flyStart, flyEnd,
                 [] { SwitchBehindCurtain([] { EnterLevelFrom(UIFormName::OlderMainForm); }); });
}

void mainFormCtrl::MonyChange() {
    // Must run while the label still holds the old number: with 3.00 shown and a balance of 5, it
    // counts from 3.00 to 5.00. The local line jumps to the new worth at once.
    balance_->CountFromShown();
    balance_->ShowLocalMoney("≈ {0}{1}");
    ShowGoldAndFruit();
}

void mainFormCtrl::AddStrengthShow(const Notification& notification) {
    // The notification carries the number of icons. With no action on landing, this is display
    // only and adds no energy.
    AddStrengthAnim::ShowAnim(notification.As<int>(), AddStrenthStartPoint, flyStart, {});
}

void mainFormCtrl::AddMoneyShow(const Notification& notification) {
    AddMoneyNumber = notification.As<float>();
    // Reads the balance on landing and expects the gain to be in it already: a balance of 12 after
    // a gain of 2 counts from 10 to 12.
    const auto countUp = [this] { balance_->CountFrom(PlayerData::Intance().Mony() - AddMoneyNumber); };
    AddStrengthAnim::ShowAnim(kMoneyIcons, AddStrenthStartPoint, addMoney, {this, countUp});
}

}  // namespace
}  // namespace pw
