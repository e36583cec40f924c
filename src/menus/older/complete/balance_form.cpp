/*
 * Grants the level's bonus as the dialog opens, shows it as cash or energy, and leads on to the
 * next level, home or the cash-out screen. Show pays before any button can be used, so leaving
 * never decides whether the bonus is given. Next and GoHome both end in Finish, which tells them
 * apart by closeType. The cash-out button opens its screen without closing this dialog.
 */
#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "engine/ui/label.h"
#include "gameplay/hud/effects/fly_move.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "menus/curtain/way_onward.h"
#include "menus/dialogs/energy.h"
#include "menus/dialogs/icon_burst.h"
#include "menus/older/complete/level_bonus.h"
#include "menus/older/float_balance.h"
#include "state/cashout/cash_out_keys.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr int kBalanceText = 81;
constexpr float kTouchDelay = 3;

/// A level-complete dialog that shows the bonus beside the balance, and leads to the cash-out screen,
/// the next level or home.
class NewSuccessFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    // No advertisement stands between two levels here, so both go straight on.
    void ADSTerm() { Finish(); }
    void WatchADS() { Finish(); }

private:
    void Show();
    void ShowCash();
    void PointAtCashOut(bool shown);
    void AddStrengthShow(const Notification& notification);

    void OpenCashOut();
    void Next();
    void GoHome();
    void Finish();
    // Guards Next and GoHome, which are dead while the finger points and after either was taken.
    // OpenCashOut does not ask, as it is the tap that the finger waits for.
    bool TakesTaps() const { return !guidCashOut && !BtnHadOn; }

    Ref<Node> cashOutBtn, nextBtn, finger;
    Ref<Node> flyStart;        // the energy bar's icon
    float needAddMoney = 0;    // the cash paid
    bool closeType = false;    // the way on is home
    bool BtnHadOn = false;     // a way on was taken
    bool guidCashOut = false;  // the finger insists on the cash-out button
};

PW_COMPONENT(NewSuccessFormCtrl);

void NewSuccessFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    finger = Child("Mask/Bg/finger");
    flyStart = Child("Mask/timeBg/strengthImage");
    cashOutBtn = BindClick("Mask/Bg/cashoutBtn", &NewSuccessFormCtrl::OpenCashOut);
    nextBtn = BindClick("Mask/Bg/next", &NewSuccessFormCtrl::Next);
    BindClick("Mask/Bg/close", &NewSuccessFormCtrl::GoHome);
    // Listening starts before Show grants the bonus, so a notification of added energy sent during
    // the grant is heard.
    Listen(KeyName::AddStrengthShow, &NewSuccessFormCtrl::AddStrengthShow);
    CloseOtherRefillers();
    Show();
}

void NewSuccessFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (const auto plank = PlayerCtrl::intance()) plank->UpDownChangeInvoke(kTouchDelay);
    AskForRatingIfDue();
}

void NewSuccessFormCtrl::Show() {
    const bool cashMode = PlayerDataManger::Instance().IsBuyUser;
    // An empty result means that the bonus was energy. The presence of a value chooses the panel,
    // not its size, so a cash bonus of 0 would still show the cash panel.
    const std::optional<float> cash = GrantLevelBonus(cashMode);
    needAddMoney = cash.value_or(0);
    Child("Mask/Bg/GetMony")->SetActive(cash.has_value());
    Child("Mask/Bg/GetStrength")->SetActive(!cash);
    if (cash) ShowCash();

    // The balance is read after the grant, so cash credited there is already in the figure.
    const Ref<Label> HadMonyText = Child<Label>("Mask/Bg/HadMonyText");
    HadMonyText->SetText(fmt::format("{} {}", ResManager::GetFernhollowStringById(kBalanceText, HadMonyText),
                                     InMoney(PlayerData::Intance().Mony())));
    HadMonyText->GetNode().SetActive(cashMode);
    cashOutBtn->SetActive(cashMode);
    Child("Mask/Bg/Cheer")->SetActive(!cashMode);
    AddStrengthTime::Instance().CheckCountdown();
}

void NewSuccessFormCtrl::ShowCash() {
    const Ref<Label> monyText = Child<Label>("Mask/Bg/GetMony/monyText");
    monyText->SetText("x" + TwoDecimals(needAddMoney));
    const Ref<Label> loacalMoneyText = monyText->Child<Label>("loacalBg/Text");
    loacalMoneyText->SetText(InMoney(needAddMoney, "≈ {0} {1}"));

    // The finger appears with the first cash bonus only. The flag is stored as soon as it is
    // shown, whether or not the player follows it.
    const Stored<bool> guided{KeyName::guidCathout};
    PointAtCashOut(!guided.Get());
    guided.Set(true);
}

void NewSuccessFormCtrl::PointAtCashOut(bool shown) {
    // Flag and finger change together, so the other buttons are blocked exactly while the finger
    // can be seen.
    guidCashOut = shown;
    finger->SetActive(shown);
}

void NewSuccessFormCtrl::AddStrengthShow(const Notification& notification) {
    AddStrengthAnim::ShowAnim(notification.As<int>(), Child("Mask/Bg/AddStrenthStartPoint"), flyStart, {});
}

void NewSuccessFormCtrl::OpenCashOut() {
    // Lifts the block first, so that the player can go on from here after coming back from the
    // cash-out screen.
    PointAtCashOut(false);
    Report(APIstatEvent::click_success_cashout);
    OpenForm(CashOutFormPath::NewCashOutForm);
}

void NewSuccessFormCtrl::Next() {
    if (!TakesTaps()) return;
    Report(APIstatEvent::click_success_nextLevel);
    // The tap is reported even when energy is lacking. BtnHadOn is still false at this point, so
    // the player can refill and tap again.
    if (!RequireEnergy()) return;
    // Set before the icon flies, or a second tap during the flight would spend energy twice.
    BtnHadOn = true;
    FlyMove::Fly(Child("Mask/Bg"), flyStart, nextBtn->Child("strength"), [this] {
        // The energy is spent on landing. If the dialog was closed during the flight, nothing is
        // taken and no level starts.
        if (!IsOpen()) return;
        AddEnergy(-1);
        ADSTerm();
    });
}

void NewSuccessFormCtrl::GoHome() {
    if (!TakesTaps()) return;
    // closeType sends Finish home and BtnHadOn blocks further taps. Going home costs no energy.
    closeType = BtnHadOn = true;
    PlayerData::Intance().GameSuccessClose = true;
    ADSTerm();
}

void NewSuccessFormCtrl::Finish() {
    // The dialog closes before the next screen opens or the camera moves. needAddMoney is read
    // after that, in the last line, and is 0 when the bonus was energy.
    CloseSelf();
    if (closeType)
        OpenForm(UIFormName::MainForm);
    else
        CameraCtrl::intance()->GameEndCamera();
    if (const auto inLevel = GamePlayForm::Current()) inLevel->GamePlayRest();
    AnnounceLevelCash(needAddMoney);
}

}  // namespace
}  // namespace pw
