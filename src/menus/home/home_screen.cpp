#include "menus/home/home_screen.h"

#include <string>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/guide/older/guide_manager.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "menus/map/level_node.h"
#include "state/cashout/cash_out_keys.h"
#include "state/main_object.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/forms/phone_opener.h"
#include "ui/moves/counting.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kRefillEnergy = 5;
constexpr float kGuideMaskAlpha = 7.f / 9;
constexpr float kGuideMaskDelay = 0.1f;

// Seconds until the road takes a press: a new level needs time to be built and driven into.
constexpr float kTouchAfterRebuild = 3, kTouchAtOnce = 0.1f;

/// The level that was passed last still stands if the player went home from its end.
void ReadyTheRoad() {
    const bool rebuild = std::exchange(PlayerData::Intance().GameSuccessClose, false);
    if (rebuild) CameraCtrl::intance()->GameEndCamera();
    PlayerCtrl::intance()->TouchEnable(rebuild ? kTouchAfterRebuild : kTouchAtOnce);
}

}  // namespace

PW_COMPONENT(NewMainFormCtrl);

void NewMainFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    FindWidgets();
    FindMap();
    BindButtons();
    Listen(KeyName::AddStrengthShow, &NewMainFormCtrl::AddStrengthCallbacke);
    Listen(KeyName::GoldChange, &NewMainFormCtrl::GoldChange);
    Show();
}

void NewMainFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    AbandonWalk();
    for (const Ref<LevelItemCtrl>& node : levelItemCtrlList) node->Close();
    levelItemCtrlList.clear();
}

void NewMainFormCtrl::FindWidgets() {
    BG = Child("BG");
    canvasGroup = BG->Get<pw::CanvasGroup>();
    PlayLevelText = Child<Label>("BG/PlayBtn/LevelText");
    GoldText = Child<Label>("BG/GoldRoot/bg/GoldText");
    goldFlyStat = Child("BG/GoldRoot/bg/flyStart");
    Mask = Child<Image>("BG/Mask");
    PhonoButton = Child("BG/PhonotButton");
    FlyPhoneGo = PhonoButton->Child("FlyPhone");
    PhonoGuideGo = PhonoButton->Child("Guide");
    wheelBtn = Child("BG/wheelBtn");
    wheelBtnfirger = wheelBtn->Child("firger");
    wheelBtnUlock = Child("BG/wheelBtnUlock");
}

void NewMainFormCtrl::BindButtons() {
    BindClick("BG/PlayBtn", &NewMainFormCtrl::PlayBtnOn);
    BindClick(wheelBtn, &NewMainFormCtrl::OpenWheel);
    BindClick("BG/CarDepotBtn", &NewMainFormCtrl::OpenGarage);
    BindClick("BG/RedeemBtn", &NewMainFormCtrl::OpenCashOut);
    BindClick(PhonoButton, &NewMainFormCtrl::OpenPhonePage);
    BindClick("BG/HowToPlayBtn", [] { OpenForm(UIFormName::GuideWacth); });
    BindClick("BG/SettingButton", [] { OpenForm(UIFormName::SettingForm); });
}

void NewMainFormCtrl::Show() {
    ShowLeve();
    AddStrengthTime::Instance().CheckCountdown();
    GoldText->SetText(std::to_string(PlayerData::Intance().GoldNumber()));
}

void NewMainFormCtrl::CanvasGroup(bool isClose) { canvasGroup->SetAlpha(isClose ? 0 : 1); }

void NewMainFormCtrl::PlayBtnOn() {
    if (starting_ || !Main::Instance().ButtonOnclickTime()) return;
    if (PlayerData::Intance().Strength() <= 0) {
        OpenForm(UIFormName::AddStrengthForm);
        return;
    }
    starting_ = true;
    AbandonWalk();  // or a chest could still open behind the curtain, and end up under the level
    SwitchBehindCurtain({this, &NewMainFormCtrl::StartLevel});
}

void NewMainFormCtrl::StartLevel() {
    GuideManager::Intance().CloseGuide(GuideStep::mainUIGuide);
    SetGuideKey(GuideStep::end);
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() - 1);
    CloseForm(UIFormName::MainForm);
    const Ref<GamePlayForm> inLevel = OpenForm<GamePlayForm>(UIFormName::GamePlayForm);
    Report(APIstatEvent::click_startGame);
    ReadyTheRoad();
    if (inLevel) inLevel->CarMove();
}

void NewMainFormCtrl::OpenWheel() {
    wheelBtnfirger->SetActive(false);
    OpenForm(UIFormName::WheelForm);
}

void NewMainFormCtrl::OpenGarage() {
    if (!isCarMoving) OpenForm(UIFormName::CarDepotForm);
}

void NewMainFormCtrl::OpenCashOut() {
    if (!PlayerDataManger::Instance().IsBuyUser || isCarMoving) return;
    OpenForm(CashOutFormPath::NewCashOutForm);
    Report(APIstatEvent::click_cash_icon);
}

void NewMainFormCtrl::OpenPhonePage() {
    CancelCalls(&NewMainFormCtrl::ShowGuideMask);
    Mask->GetNode().SetActive(false);
    Mask->SetAlpha(0);
    PhonoGuideGo->SetActive(false);
    if (!Main::Instance().ButtonOnclickTime()) return;
    UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
    Report(APIstatEvent::click_lottery_entrance);
}

void NewMainFormCtrl::PhonoGuide() {
    PhonoButton->MoveToFront();
    Mask->SetAlpha(kGuideMaskAlpha);
    PhonoGuideGo->SetActive(true);
    CallLater(&NewMainFormCtrl::ShowGuideMask, kGuideMaskDelay);
}

void NewMainFormCtrl::ShowGuideMask() { Mask->GetNode().SetActive(true); }

void NewMainFormCtrl::ShowWheel() {
    const bool cashMode = PlayerDataManger::Instance().IsBuyUser;
    const bool reached = PlayerData::Intance().GameLevel() >= PlayerData::WheelLevelLock;
    const Stored<bool> announced{"WheelLock"};
    const bool announce = cashMode && reached && !announced.Get();
    if (announce) announced.Set(true);
    wheelBtnfirger->SetActive(announce);
    wheelBtn->SetActive(cashMode && reached);
    wheelBtnUlock->SetActive(cashMode && !reached);
}

void NewMainFormCtrl::AddStrengthCallbacke() {
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() + kRefillEnergy);
}

void NewMainFormCtrl::GoldChange() { CountLabelTo(GoldText, PlayerData::Intance().GoldNumber()); }

}  // namespace pw
