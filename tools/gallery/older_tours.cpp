// The screens that the game's flows no longer lead to.
#include "gallery/tours.h"
#include "gameplay/guide/older/guide_steps.h"
#include "state/cashout/cash_out_keys.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

using namespace UIFormName;

// The balance is set after the launch, on the running game's player data, while the stored values
// must be there before it starts.
void LaunchWithOlderBalance(Visit& visit) {
    visit.SaveRegular();
    visit.robot.Store("fistEndPhonoAniShow", 1);
    visit.robot.Store("bestScore", 212);
    visit.Launch();
    PlayerData::Intance().SetMony(42.5f);
}

void Menus(Visit& visit) {
    LaunchWithOlderBalance(visit);
    visit.Play();
    // The level is entered first and its form closed, so the older screens are drawn over a game
    // in play but not behind its controls.
    visit.Close(UIFormName::GamePlayForm);
    visit.LookAt("home", OlderMainForm);
    visit.LookAt("redeem", RedeemForm);
    visit.LookAt("phone", PhoneBootForm);
    // The red packet forms take their reward from this config, so it is set before they open.
    PhoneModuieData::Instance().RedPackeConfigDTO =
        PlayerDataManger::Instance().GetRedPackeRewardConfig("pass_level_bonus");
    visit.LookAt("red-packet", RedForm, 2.5);
    visit.LookAt("red-packet-opened", RedOpenForm, 2.5);
    visit.LookAt("score", SuccessForm, 2.5);
    visit.LookAt("balance", NewSuccessForm, 2.5);
    visit.LookAt("coins", SuccessUiForm, 2.5);
    visit.LookAt("after-boxes", BoxSuccessForm, 2.5);
    // Opened by hand rather than with LookAt, because the form must stay open for the tap on its
    // button.
    visit.robot.Open(CashOutFormPath::OpenChestForm);
    visit.Look("chest", 2.5);
    visit.Tap(CashOutFormPath::OpenChestForm, "OpenBtn");
    visit.Look("chest-opened", 2);
}

void Boxes(Visit& visit) {
    LaunchWithOlderBalance(visit);
    visit.LookAt("three-tip", SupplyBoxTipForm);
    visit.robot.Open(SupplyBoxForm);
    visit.Look("three", 2.5);
    visit.Tap(SupplyBoxForm, "Mask/Bg/Open");
    // The boxes can be picked once the moving finger shows; until then a tap on box2 would come
    // too early.
    visit.robot.Until(Robot::Join(SupplyBoxForm, "Mask/Bg/BoxList/fingerMove"));
    visit.Tap(SupplyBoxForm, "Mask/Bg/BoxList/box2");
    visit.Look("three-picked", 2.5);
    visit.Close(SupplyBoxForm);

    visit.LookAt("keys-tip", KeyBoxTipForm);
    visit.robot.Open(KeyBoxOpenForm);
    visit.Look("keys", 1);
    // The number is the box's place among its siblings, from 0. Three picks use up the keys.
    for (const int box : {0, 4, 5}) visit.Tap(KeyBoxOpenForm, fmt::format("BG/BoxRoot/#{}/ItemBtn", box));
    visit.Look("keys-spent", 4);
}

void Guide(Visit& visit) {
    visit.SaveRegular(1);
    visit.robot.AwaitTurn();
    gamePlayGuideStep step;
    // The step works on a mask that it does not open itself, so the form is handed over before the
    // call that uses it.
    step.GuideStepMask = OpenForm(GuideStepMask);
    step.GuideStepMaskDo();
    visit.Look("mask");
    visit.Close(GuideStepMask);
}

}  // namespace

// "older" takes all three tours, and a longer start such as "older-b" just one.
Tours OlderTours() { return {{"older-menus", Menus}, {"older-boxes", Boxes}, {"older-guide", Guide}}; }

}  // namespace pw::gallery
