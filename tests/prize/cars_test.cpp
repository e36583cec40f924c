/*
 * Plays the car prizes through the game's forms: finished levels fill the progress of one car
 * after another, a full progress leads to the reveal, and the garage selects among owned cars. The
 * fixture starts the game at a saved level, taps children by path, and the tests then read texts,
 * stored keys and the car on the stage. A later car moves from Locked to Video when unlocked, to
 * Owned after a rewarded advertisement and to Selected by one more press. Those states are kept by
 * CarCollection, so a test can set one directly and skip the forms before it.
 */
#include <fmt/format.h>

#include "engine/content/templates.h"
#include "engine/ui/pictures/image.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using CarCollection::State;
using CarCollection::StateOf;

constexpr std::string_view kProgress = UIFormName::CarLockForm;
constexpr std::string_view kReveal = UIFormName::NewCarGetForm;
constexpr std::string_view kGarage = UIFormName::CarDepotForm;

class Cars : public GameTest {
protected:
    void Launch(int level) {
        SaveAtLevel(level);
        AwaitFirstScreen();
    }

    /// Opens the progress form and waits until its buttons react.
    void ShowProgress() {
        robot.Open(kProgress);
        robot.Wait(1.4);
    }

    // Unlocks the car directly and opens the reveal for it, so a test can start with any car
    // without filling its progress first. The unlock comes before the form, which then finds the
    // car in its unlocked state.
    void Reveal(int car) {
        CarCollection::Unlock(car);
        OpenForm<NewCarGetFormCtrl>(kReveal)->LockCarInit("", car);
        robot.Wait(1.3);
    }

    void Tap(std::string_view form, std::string_view child) {
        robot.Tap(form, child);
        robot.Wait(0.4);
    }

    // The car number doubles as the child index in the scroll list: car 8's button is
    // ".../Content/#8/ItemBtn".
    static std::string Entry(int car, std::string_view child) {
        return fmt::format("BG/ItemBg/ScrollView/Viewport/Content/#{}/{}", car, child);
    }

    /// Empty while the stage is hidden.
    std::string OnStage() {
        // The shown car is the holder's second child, so the count of two guards the index below.
        // A car left behind by a swap would make it three.
        const Node& holder = robot.Require("/CarStage/Pos/CarPrent");
        EXPECT_EQ(holder.ChildCount(), 2);
        return holder.ActiveInHierarchy() ? holder.ChildAt(1).TemplatePath() : "";
    }

    // The grey picture covers what is still locked, so its fill is one minus the progress: 20%
    // unlocked reads 0.8 and 100% reads 0.
    float GreyShare() {
        return robot.Require(Robot::Join(kProgress, "Mask/Bg/Sprite/SpritePross")).Get<Image>()->Fill();
    }
    static PlayerData& Player() { return PlayerData::Intance(); }
};

// Compares, for each car number, the template used in levels with the one shown on the stage: both
// must yield the same mesh. The bounds keep the car's lowest point at height 0 and its far end
// short of 0.75. The coloured and grey pictures must be equally large, as one is laid over the
// other to show progress.
TEST_F(Cars, EachDrivesAsItIsShownAndFitsItsMountain) {
    robot.Boot();
    for (int car = 0; car < PlayerData::AllCarNumber; ++car) {
        const auto meshOf = [car](std::string_view prefix) {
            return Templates::Load(fmt::format("{}{}", prefix, car))->Get<MeshRenderer>()->GetMesh();
        };
        const MeshPtr driven = meshOf("LevelModule/card/car_");
        EXPECT_EQ(driven, meshOf("CarPrefab/")) << car;
        EXPECT_NEAR(driven->GetBounds().min.y, 0, 0.01f) << car;
        EXPECT_LT(driven->GetBounds().max.z, 0.75f) << car;
        EXPECT_EQ(CarCollection::Picture(car).Size(), CarCollection::GreyPicture(car).Size()) << car;
    }
}

TEST_F(Cars, EveryFifthLevelUnlocksTheNextUntilAllAre) {
    Launch(4);
    // Here level only counts the calls to Advance; the saved level stays as launched. Eight cars
    // at five steps each make 40, and car 0 is not among them.
    for (int level = 1; level <= 40; ++level) {
        ASSERT_FALSE(CarCollection::AllUnlocked());
        // Read before Advance, because the step that completes a car moves this on to the next
        // one. Rounding up gives the number: level 5 is (5 + 4) / 5 = 1, level 6 is 10 / 5 = 2,
        // level 40 is 44 / 5 = 8.
        const int car = CarCollection::CarBeingUnlocked();
        EXPECT_EQ(car, (level + 4) / 5);
        EXPECT_EQ(CarCollection::Advance(car).Unlocks(), level % 5 == 0);
        EXPECT_EQ(StateOf(car), level % 5 == 0 ? State::Video : State::Locked);
    }
    EXPECT_TRUE(CarCollection::AllUnlocked());
    EXPECT_EQ(robot.Stored("nowLockingCar"), Preference(8));

    // With no car left, opening the form must hold at 100 and not step on to 120 or to a ninth
    // car.
    robot.Open(kProgress);
    EXPECT_EQ(robot.Text(kProgress, "Mask/Bg/ProssTipsText"), "100% unlocked");
    EXPECT_EQ(GreyShare(), 0);
    EXPECT_EQ(robot.Stored("carUnlockPross_8"), Preference(100));
}

TEST_F(Cars, ContinueWaitsForTheProgressAndThenSpendsOneEnergyHoweverOftenItIsTapped) {
    Launch(2);
    const int energy = Player().Strength();
    // The two cards serve the last check: leaving for the next level must reset them to 0.
    Player().SetRaffleCardNumber(2);
    robot.Open(kProgress);
    EXPECT_EQ(robot.Text(kProgress, "Mask/timeBg/timeText"), "Full");
    robot.Until(Robot::Join(kProgress, "Mask/Bg/ContinueBtn"));
    EXPECT_EQ(robot.Text(kProgress, "Mask/Bg/ProssTipsText"), "20% unlocked");
    EXPECT_FLOAT_EQ(GreyShare(), 0.8f);
    EXPECT_FALSE(robot.Sees(kProgress, "Mask/Bg/HomeBtn"));
    // Tapped the moment the button appears, which must do nothing: no curtain is seen 0.6 seconds
    // later.
    robot.Tap(kProgress, "Mask/Bg/ContinueBtn");
    robot.Wait(0.6);
    EXPECT_FALSE(robot.Sees(UIFormName::ChangeSenece));

    // From here on an interstitial comes first, so no curtain shields the button from the second tap.
    Player().SetGameLevel(6);
    // The position is taken once, before the first tap, and pressed as a bare window point. The
    // second press therefore lands there whatever the first has done to the form.
    const Vec2 button =
        robot.WindowRect(robot.Require(Robot::Join(kProgress, "Mask/Bg/ContinueBtn"))).Center();
    for (int tap = 0; tap < 2; ++tap) {
        robot.Press(button);
        robot.Release();
    }
    robot.Wait(2);
    EXPECT_FALSE(robot.Sees(kProgress));
    // One less, not two: the second tap must not pay for another level.
    EXPECT_EQ(Player().Strength(), energy - 1);
    EXPECT_EQ(Player().RaffleCardNumber(), 0);
}

TEST_F(Cars, WithoutEnergyTheProgressStaysForARefillAndCanLeadHome) {
    // A stored 1 marks the guide as already shown, so the way home ends at the main form without
    // it.
    robot.Store("GudieMainForm", 1);
    Launch(2);
    Player().SetGameLevel(8);
    Player().SetStrength(0);
    ShowProgress();
    EXPECT_TRUE(robot.Sees(kProgress, "Mask/Bg/HomeBtn/tip"));
    // At zero energy Continue opens the refill form instead of leaving, and the progress form
    // stays underneath. The advertisement then brings 5, from 0 to "x5".
    Tap(kProgress, "Mask/Bg/ContinueBtn");
    Tap(UIFormName::AddStrengthForm, "Bg/WatchBtn");
    robot.Wait(1);
    EXPECT_EQ(robot.Text(kProgress, "Mask/timeBg/strengthNumber"), "x5");

    Tap(kProgress, "Mask/Bg/HomeBtn");
    robot.Wait(0.6);
    EXPECT_FALSE(robot.Sees(kProgress));
    EXPECT_FALSE(robot.Sees(UIFormName::GamePlayForm));
    EXPECT_TRUE(robot.Sees(UIFormName::MainForm));
    EXPECT_TRUE(Player().GameSuccessClose);
    // Going home costs nothing: the 5 from the refill are all still there.
    EXPECT_EQ(Player().Strength(), 5);
}

TEST_F(Cars, TheFirstNewCarIsTakenForFreeBeforeTheGuideLeadsHome) {
    // One more step of 20 completes car 1, so opening the progress form is enough to lead on to
    // the reveal.
    robot.Store("carUnlockPross_1", 80);
    Launch(6);
    ShowProgress();
    EXPECT_EQ(OnStage(), "CarPrefab/1");
    robot.Until(Robot::Join(kReveal, "BG/GetBtn"));
    EXPECT_FALSE(robot.Sees(kReveal, "BG/GetBtn/textRoot/ADS"));
    EXPECT_FALSE(robot.Sees(kReveal, "BG/NoThankBtn"));
    Tap(kReveal, "BG/GetBtn");
    // A single press both takes and selects the first car, while a later one needs an
    // advertisement and a second press.
    EXPECT_EQ(robot.Stored("UseCar"), Preference(1));
    EXPECT_EQ(robot.Stored("carHadUnlockADSKey_1"), Preference(1));
    EXPECT_EQ(OnStage(), "");
    EXPECT_TRUE(robot.Sees(kProgress));
    EXPECT_TRUE(robot.Sees(UIFormName::GuideMainForm));
    EXPECT_EQ(robot.Stored("GudieMainForm"), Preference(1));
}

TEST_F(Cars, ALaterCarTakesAWatchedAdvertisementAndASecondPress) {
    Launch(6);
    Reveal(3);
    // A skipped advertisement must leave the car in Video, still to be earned, and the form open
    // for another try.
    robot.Sdk().SetAdMode(AdMode::Skip);
    Tap(kReveal, "BG/GetBtn");
    EXPECT_EQ(StateOf(3), State::Video);
    robot.Sdk().SetAdMode(AdMode::Reward);
    Tap(kReveal, "BG/GetBtn");
    EXPECT_EQ(StateOf(3), State::Owned);
    Tap(kReveal, "BG/GetBtn");
    EXPECT_EQ(StateOf(3), State::Selected);
    EXPECT_FALSE(robot.Sees(kReveal));
}

TEST_F(Cars, ADeclinedCarWaitsInTheGarageWhereOnlyOwnedOnesCanBeSelected) {
    Launch(6);
    Reveal(8);
    Tap(kReveal, "BG/NoThankBtn");
    robot.Open(kGarage);
    robot.Wait(0.1);
    // Car 1 is still locked and car 8 awaits its advertisement, so neither press may change the
    // selection: car 0 stays on the stage.
    for (const int car : {1, 8}) Tap(kGarage, Entry(car, "ItemBtn"));
    EXPECT_TRUE(robot.Sees(kGarage, Entry(1, "Unlock")));
    EXPECT_EQ(OnStage(), "CarPrefab/0");

    // The advertisement makes car 8 owned but does not select it; car 0 keeps its mark until the
    // next press.
    Tap(kGarage, Entry(8, "ADSBtn"));
    EXPECT_TRUE(robot.Sees(kGarage, Entry(8, "Owend")));
    EXPECT_TRUE(robot.Sees(kGarage, Entry(0, "Xuanzhong")));

    Tap(kGarage, Entry(8, "ItemBtn"));
    EXPECT_TRUE(robot.Sees(kGarage, Entry(0, "Owend")));
    EXPECT_EQ(OnStage(), "CarPrefab/8");
    EXPECT_EQ(robot.Stored("UseCar"), Preference(8));
    Tap(kGarage, "BG/CloseBtn");
    EXPECT_EQ(OnStage(), "");
}

TEST_F(Cars, WithoutTheirStageTheCarFormsStillServeAndTellWhatIsMissing) {
    Launch(6);
    robot.Require("/CarStage").Destroy();
    robot.RunFrames(1);
    const auto expectTheMissingStage = [this] {
        const std::vector<Fault> faults = robot.TakeFaults();
        // The fatal check leaves this lambda, not the test, and so keeps faults[0] from being read
        // when the list is empty. The exact count also demands that each form reports the missing
        // stage once, not at every use.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].kind, "path");
        EXPECT_THAT(faults[0].detail, testing::HasSubstr("CarDepotGo"));
    };

    Reveal(3);
    expectTheMissingStage();
    robot.Sdk().SetAdMode(AdMode::Reward);
    Tap(kReveal, "BG/GetBtn");
    EXPECT_EQ(StateOf(3), State::Owned);
    Tap(kReveal, "BG/GetBtn");
    EXPECT_EQ(StateOf(3), State::Selected);
    EXPECT_FALSE(robot.Sees(kReveal));

    robot.Open(kGarage);
    robot.Wait(0.1);
    expectTheMissingStage();
    // Car 3 was selected above, so the stored 0 shows that a selection still works without a
    // stage.
    Tap(kGarage, Entry(0, "ItemBtn"));
    EXPECT_EQ(robot.Stored("UseCar"), Preference(0));
    Tap(kGarage, "BG/CloseBtn");
    EXPECT_FALSE(robot.Sees(kGarage));
}

}  // namespace
}  // namespace pw
