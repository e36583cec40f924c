/*
 * Wires the home screen's widgets to the features they open and guards the way into a level.
 * Opening finds the widgets and the map, binds the buttons and then fills in the values; the map
 * itself is built by ShowLeve and walked by the timers and tweens that it starts. PlayBtnOn
 * abandons that walk before the curtain closes, and so does OnClose before it drops the nodes.
 */
#include "menus/home/home_screen.h"

#include <string>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/pictures/image.h"
#include "menus/curtain/way_onward.h"
#include "menus/dialogs/energy.h"
#include "menus/map/level_node.h"
#include "prize/phone/page_entrance.h"
#include "state/cashout/cash_out_keys.h"
#include "state/main_object.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/counting.h"
#include "ui/moves/curtain_switch.h"

namespace pw {
namespace {

constexpr float kGuideMaskAlpha = 7.f / 9;
constexpr float kGuideMaskDelay = 0.1f;

}  // namespace

PW_COMPONENT(NewMainFormCtrl);

void NewMainFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    // Both searches come before the binding and Show, which use the nodes they find.
    FindWidgets();
    FindMap();
    BindButtons();
    Listen(KeyName::GoldChange, &NewMainFormCtrl::GoldChange);
    Show();
}

void NewMainFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    AbandonWalk();
    for (const Ref<LevelItemCtrl>& node : levelItemCtrlList) node->Close();
    // ShowLeve appends to this list, so leftovers would shift every index away from its level.
    levelItemCtrlList.clear();
}

void NewMainFormCtrl::FindWidgets() {
    BG = Child("BG");
    // Qualified because the method CanvasGroup hides the class of that name.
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
    // RequireEnergy stands last because it may open the energy dialog, which a press that is
    // ignored anyway must not do.
    if (starting_ || !Main::Instance().ButtonOnclickTime() || !RequireEnergy()) return;
    starting_ = true;
    AbandonWalk();  // or a chest could still open behind the curtain, and end up under the level
    SwitchBehindCurtain([] { EnterLevelFrom(UIFormName::MainForm); });
}

void NewMainFormCtrl::OpenWheel() {
    wheelBtnfirger->SetActive(false);
    OpenForm(UIFormName::WheelForm);
}

void NewMainFormCtrl::OpenGarage() {
    // The car counts as moving from the moment a walk is planned, so the 2 seconds of waiting
    // block this too.
    if (!isCarMoving) OpenForm(UIFormName::CarDepotForm);
}

void NewMainFormCtrl::OpenCashOut() {
    if (!PlayerDataManger::Instance().IsBuyUser || isCarMoving) return;
    OpenForm(CashOutFormPath::NewCashOutForm);
    Report(APIstatEvent::click_cash_icon);
}

void NewMainFormCtrl::OpenPhonePage() {
    // A tap within the 0.1 seconds of delay would otherwise let the mask appear after the guide is
    // over.
    CancelCalls(&NewMainFormCtrl::ShowGuideMask);
    Mask->GetNode().SetActive(false);
    Mask->SetAlpha(0);
    PhonoGuideGo->SetActive(false);
    EnterPhonePage();
}

void NewMainFormCtrl::PhonoGuide() {
    // Puts the button above the mask, its sibling, so that it is not dimmed.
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
    // True once per stored key: the first call in cash mode at an unlocked level shows the finger,
    // and the next call hides it again.
    const bool announce = cashMode && reached && !announced.Get();
    if (announce) announced.Set(true);
    wheelBtnfirger->SetActive(announce);
    wheelBtn->SetActive(cashMode && reached);
    wheelBtnUlock->SetActive(cashMode && !reached);
}

void NewMainFormCtrl::AddStrengthCallbacke() { AddEnergy(kRefillEnergy); }

void NewMainFormCtrl::GoldChange() { CountLabelTo(GoldText, PlayerData::Intance().GoldNumber()); }

}  // namespace pw
