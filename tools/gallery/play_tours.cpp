/*
 * Walks through the first run, the home screen, a level and the advertisements, and names each
 * view for the gallery. The tours mix two ways to a screen: taps that follow the game's own path,
 * and forms opened directly when that path would be long or left to chance. Saved values are
 * changed before the form that reads them opens, and forms are closed so that they do not cover
 * the next view.
 */
#include "assets/texts/res_manager.h"
#include "engine/base/strings.h"
#include "gallery/tours.h"
#include "gameplay/guide/cash_out_guide.h"
#include "menus/chest/cash_chest.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/sdk/super_sdk.h"
#include "ui/common/toasts.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

using namespace UIFormName;

// The number of a text in the game's tables, used to fill the toast.
constexpr int kNoConnectionText = 160;

// Without a save the game opens with its greeting. The button is awaited before each look because
// both lines use the same form and the second appears only after the tap.
void FirstRun(Visit& visit) {
    visit.Look("loading", 1);
    for (const char* line : {"greeting", "task"}) {
        visit.robot.Until(Robot::Join(NewGuideForm, "BG/Btn"));
        visit.Look(line);
        visit.Tap(NewGuideForm, "BG/Btn");
    }
    visit.robot.Until(GuideWacth);
    visit.Look("rules-countdown");
    // The close button comes only after the countdown, so one form gives two views.
    visit.robot.Until(Robot::Join(GuideWacth, "Mask/Bg/closeBtn"));
    visit.Look("rules");
    visit.Tap(GuideWacth, "Mask/Bg/closeBtn");
    visit.Look("first-plank", 1);
    OpenForm<NewSupplyBoxFormCtrl>(NewSupplyBoxForm)->Init(false, {});
    visit.Look("free-chest", 1.5);
    visit.Close(NewSupplyBoxForm);
    GuideCtrl::Instance()->ShowCashOutGuide();
    visit.Look("cash-guide");
}

void Home(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    visit.Look("map");
    visit.LookAt("settings", SettingForm);
    visit.LookAt("energy", AddStrengthForm);
    visit.LookAt("map-invitation", GuideMainForm);
    visit.LookAt("wheel-invitation", GuideWheelForm);
    visit.LookAt("waiting", NetLoading);
    visit.LookAt("curtain", ChangeSenece, 0.5);
    visit.robot.Tap(MainForm, "BG/ShareBtn");
    visit.Look("shared");
    // The map is closed, the level raised and the map opened again, so that it is built anew for
    // level 23.
    visit.Close(MainForm);
    visit.robot.Store("GameLevel", 23);
    visit.robot.Store("mainPlayLevel", 23);
    visit.robot.Open(MainForm);
    visit.Look("later-map", 2);
    // The class and the form's name are spelled the same, and the using directive above makes the
    // bare name ambiguous, so both are qualified.
    OpenForm<pw::ToastForm>(UIFormName::ToastForm)
        ->ShowTost(ResManager::GetFernhollowStringById(kNoConnectionText));
    visit.Look("toast", 0.2);
}

void Level(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    visit.Play();
    visit.Look("start");
    visit.robot.Open(FruitForm);
    visit.Look("fruit");
    visit.robot.Tap(FruitForm, "Mask/Bg/redeemBtn");
    visit.Look("fruit-toast");
    visit.Close(FruitForm);
    OpenForm<NewSupplyBoxFormCtrl>(NewSupplyBoxForm)->Init(true, {});
    visit.Look("chest", 3.5);
    visit.Tap(NewSupplyBoxForm, "Mask/OpenBtn");
    visit.Look("chest-opened");
    // The second chest is shown at a turn, after the first has been opened and play has gone on.
    visit.robot.ReachTurn();
    // Set before Init, so that the chest opens in the state shown as a full wallet.
    CashOutData::Instance().SetRL(0);
    OpenForm<NewSupplyBoxFormCtrl>(NewSupplyBoxForm)->Init(false, {});
    visit.Look("wallet-full", 2.5);
    visit.Close(NewSupplyBoxForm);
    visit.LookAt("failed", FailForm, 3.6);
}

void Advertisements(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    // Advertisements are switched to being shown before anything asks for one.
    visit.robot.Sdk().SetAdMode(AdMode::Show);
    visit.robot.Open(AddStrengthForm);
    visit.robot.Wait(1);
    visit.Tap(AddStrengthForm, "Bg/WatchBtn");
    visit.Look("rewarded");
    // The same advertisement is seen twice, while it runs and after it is over, when its Continue
    // button can be tapped.
    visit.Look("watched", 3);
    visit.Tap("Standin/RewardedAd", "Bg/Done/Continue");
    // The listener does nothing, since only the pictures matter here.
    SuperSdk::ShowFullVedioAD("gallery", std::make_shared<AdCloseListener>([](bool) {}));
    visit.Look("interstitial");
    visit.Look("interstitial-over", 2);
    visit.Tap("Standin/Ad", "Bg/Done/Continue");
    visit.Tap(MainForm, "BG/CashEntrances/SurveyEntrance/Bg");
    visit.Tap(CashOutFormPath::SurveyForm, "Bg/SurveyBanner/Banner");
    for (const char* step : {"First", "Second", "Third"}) {
        visit.Look(fmt::format("survey-{}", LowerCased(step)), 0);
        // The step's name serves twice: "First" gives the view survey-first and the path
        // Steps/First/A. Each answer leads to the next step.
        visit.Tap("Standin/Survey", fmt::format("Steps/{}/A", step));
    }
    visit.Look("survey-done", 0);
}

}  // namespace

// Pictures carry these names, and a start such as "ho" is enough to choose a tour.
Tours PlayTours() {
    return {{"first-run", FirstRun}, {"home", Home}, {"level", Level}, {"ads", Advertisements}};
}

}  // namespace pw::gallery
