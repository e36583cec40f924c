/*
 * Films the parts of the game that a still cannot show: the tutorial, a level with a good and a
 * bad plank, and the prizes. Each tour brings the game to the moment before a movement, starts it
 * and films at once, so the filming call must directly follow the action. The robot waits for a
 * turn before it plays, since a plank can only be dropped then.
 */
#include "engine/platform/display/screen.h"
#include "gallery/tours.h"
#include "gameplay/level/mountain.h"
#include "gameplay/play/plank_rules.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "prize/slot/slot_machine.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

using namespace UIFormName;

// No save is written, so the game starts with its tutorial. The button of the guide has to appear
// before the wave can be filmed.
void Tutorial(Visit& visit) {
    visit.robot.AwaitFirstScreen();
    visit.Film("flight", 3);
    visit.robot.Until(Robot::Join(NewGuideForm, "BG/Btn"));
    visit.Film("wave", 1);
    visit.robot.Tap(NewGuideForm, "BG/Btn");
    visit.Film("return", 2);
}

void Level(Visit& visit) {
    GameRobot& robot = visit.robot;
    visit.SaveRegular(4);
    visit.Launch();
    robot.Tap(MainForm, "BG/PlayBtn");
    visit.Film("curtain", 2);

    robot.AwaitTurn();
    // The distance is measured while the player stands still, then turned into the time to hold,
    // so that the plank just reaches the next stop.
    const float ideal = MountainCtrl::Stop()->LengthToNext();
    robot.Press(Vec2(Screen::Size()) / 2.f);
    robot.Wait(HoldFor(ideal));
    robot.Release();
    visit.Film("plank", 1.6);

    robot.ReachTurn();
    // Half the distance makes a plank that is too short, which gives the fall.
    robot.DropPlank(MountainCtrl::Stop()->LengthToNext() / 2);
    visit.Film("fall", 2.4);

    robot.ReachTurn();
    robot.FinishLevel();
    visit.Film("chest-arrives", 1.6);
    robot.Tap(NewSupplyBoxForm, "Mask/OpenBtn");
    visit.Film("chest-opens", 2.8);
}

void Prizes(Visit& visit) {
    visit.SaveRegular(21);
    // Stored before the launch, so that the game starts with it.
    visit.robot.Store("firstEnterWheel", 1);
    visit.Launch();
    // The car is unlocked before the form that reveals it is opened with the same number.
    CarCollection::Unlock(4);
    OpenForm<NewCarGetFormCtrl>(NewCarGetForm)->LockCarInit("", 4);
    visit.Film("car", 1.6);
    visit.Close(NewCarGetForm);

    visit.Tap(MainForm, "BG/wheelBtn");
    visit.robot.Tap(WheelForm, "Mask/Bg/GoldeBtn");
    visit.Film("wheel", 3.4);
    visit.Tap(GetWheelRewadForm, "Mask/OkBtn");
    visit.Close(WheelForm);

    // The card is given before the form opens, so the reels have one to spend.
    PlayerData::Intance().SetRaffleCardNumber(1);
    OpenForm<LotteryFormcCtrl>(LotteryForm)->WillBeInLogic();
    visit.Film("reels", 3.6);
}

}  // namespace

Tours MotionTours() {
    return {{"moving-tutorial", Tutorial}, {"moving-level", Level}, {"moving-prizes", Prizes}};
}

}  // namespace pw::gallery
