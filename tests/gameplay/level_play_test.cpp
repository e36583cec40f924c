/*
 * Plays turns and checks what follows: points, falls, revival, chests, jumps, pickups, camera and
 * plank growth. A turn drops a plank of a given length, or one grown by holding, and then waits
 * for the car. The outcome is mostly read from the score and the stop number in the player data.
 * Some tests need a certain layout and rebuild until they get it, so they pick out their mountains
 * after that.
 */
#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/pickups/midway_pickups.h"
#include "level_test.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

class LevelPlay : public LevelTest {
protected:
    static int Stop() { return Data().NowCarStopMTId; }

    static bool CarIsOn(int mountain) {
        return glm::distance(Data().car->Position(), PlaceOf(mountain)) < 0.11f;
    }

    /// The points for a plank of this length; 0 when it misses.
    int PointsFor(float length) {
        const int before = Data().NowMyScore();
        robot.DropPlank(length);
        robot.AwaitCar();
        return Data().NowMyScore() - before;
    }

    void ExpectToMove(const MountainCtrl& mountain, bool moves) {
        const Vec3 before = mountain.GetNode().Position();
        robot.Wait(0.1);
        robot.RunFrames(1);
        const Vec3 shift = (mountain.GetNode().Position() - before) * Vec3(1, 0, 1);
        EXPECT_EQ(glm::length(shift) > 1e-4f, moves);
    }
};

TEST_F(LevelPlay, CentreHitsScoreThreeAndNearMissesOne) {
    StartAtLevel(1);
    // The ideal plank is 0.552 long, and 1.032 for the last gap.
    const struct {
        // A plank up to about 0.29 off the ideal still lands: 0.28 and 0.84 are 0.272 and 0.288
        // off and score 1, while 0.24 and 0.86 are 0.312 and 0.308 off and miss. The last, 0.74,
        // is 0.292 off 1.032.
        float length;
        int points;
    } turns[] = {{0.24f, 0}, {0.86f, 0}, {0.56f, 3}, {0.28f, 1}, {0.84f, 1}, {0.44f, 1}, {0.74f, 1}};
    int stop = 1;
    for (const auto& [length, points] : turns) {
        robot.LeaveChest();
        EXPECT_EQ(PointsFor(length), points) << length;
        if (points > 0) ++stop;
        EXPECT_EQ(Stop(), stop);
        EXPECT_TRUE(CarIsOn(stop));
    }
}

TEST_F(LevelPlay, TheChestOpensOnArrivalAndTheLevelCountsHalfASecondLater) {
    StartAtLevel(2);
    robot.CrossTo(5);
    EXPECT_TRUE(robot.Find(UIFormName::NewSupplyBoxForm));
    EXPECT_TRUE(Mountain(5).Child("Effect")->Active());
    robot.Wait(0.4);
    EXPECT_EQ(Data().GameLevel(), 2);
    robot.Wait(0.2);
    EXPECT_EQ(Data().GameLevel(), 3);
    EXPECT_EQ(CashOutData::Instance().PassLevel(), 3);

    robot.LeaveChest();
    robot.Until(Robot::Join(UIFormName::CarLockForm, "Mask/Bg/ContinueBtn"));
    robot.Wait(1);
    robot.Tap(UIFormName::CarLockForm, "Mask/Bg/ContinueBtn");
    robot.Cross();
    EXPECT_EQ(Data().NowLeveMountainList.size(), 7u);
    EXPECT_EQ(Stop(), 2);
}

TEST_F(LevelPlay, AJumpScoresOnceAndCollectsTheBoxThatItSkipped) {
    StartAtLevel(6);
    // Asks for a layout in which mountain 5 can be reached from 3: it takes less than 1.9, so a
    // plank of 2 spans it.
    RebuildUntil([] { return Mountain(5).TheThreeMountain && Mountain(3).LengthToAfterNext() < 1.9f; });
    robot.CrossTo(3);
    EXPECT_EQ(PointsFor(2), 3);
    EXPECT_EQ(Stop(), 5);
    EXPECT_FALSE(Mountain(4).hadAddScore);
    EXPECT_FALSE(Mountain(4).SupplyBox->Active());
    EXPECT_TRUE(robot.Find(UIFormName::NewSupplyBoxForm));
}

TEST_F(LevelPlay, AMovingMountainWaitsForThePlankAndGoesOnAfterAMiss) {
    StartAtLevel(3);
    RebuildUntil([] { return bool(Data().nowMoveMountain); });
    const MountainCtrl& mover = *Data().nowMoveMountain;
    robot.CrossTo(mover.ID - 1);
    // Far too short to reach, so the mountain stands still for the plank and moves again once the
    // car is back.
    robot.DropPlank(0.04f);
    ExpectToMove(mover, false);
    robot.AwaitCar();
    ExpectToMove(mover, true);

    robot.Cross();
    robot.Miss();
    ExpectToMove(mover, false);
    EXPECT_TRUE(CarIsOn(mover.ID));
    robot.Cross();
}

TEST_F(LevelPlay, AMountainThatDriftsUnderAPlankThatMissedDoesNotSaveTheCar) {
    StartAtLevel(1);
    robot.DropPlank(0.9f);
    // By 1.05 s the miss is settled. The mountain is then put under the plank's end for 0.2 s and
    // taken home, which must not change the outcome.
    robot.Wait(1.05);
    const Vec3 home = PlaceOf(2);
    Mountain(2).GetNode().SetPosition(Mountain(1).colliderPoint->Position());
    robot.Wait(0.2);
    Mountain(2).GetNode().SetPosition(home);
    robot.AwaitTurn();
    EXPECT_EQ(Stop(), 1);
    EXPECT_EQ(Data().NowMyScore(), 0);
}

TEST_F(LevelPlay, UpToLevelThreeAFallenCarIsPutBackAndBlinks) {
    StartAtLevel(3);
    robot.Cross();
    robot.DropPlank(0.04f);
    EXPECT_TRUE(robot.RunUntil([] { return Data().car->Position().y < -3; }));
    robot.AwaitCar();
    EXPECT_TRUE(CarIsOn(2));

    // Puts the looks at 0.1, 0.3, 0.5 and 0.7 s, in the middle of blinks of 0.2 s each. Play opens
    // again after the last.
    robot.Wait(0.1);
    for (const bool shown : {true, false, true, false}) {
        EXPECT_EQ(Data().car->Get<MeshRenderer>()->Enabled(), shown);
        EXPECT_FALSE(robot.IsReadyToPlay());
        robot.Wait(0.2);
    }
    EXPECT_TRUE(robot.IsReadyToPlay());
    EXPECT_TRUE(CarIsOn(2));
}

TEST_F(LevelPlay, FromLevelFourAFallIsRevivedOrTheLevelStartsAfresh) {
    StartAtLevel(4);
    const Vec3 cameraStart = Data().MainCamera->Position();
    robot.CrossTo(4);
    robot.Miss();
    robot.Wait(0.5);
    robot.Tap(UIFormName::FailForm, "Mask/Bg/Countinue");
    robot.AwaitTurn();
    EXPECT_TRUE(CarIsOn(4));

    robot.Miss();
    robot.Wait(3.5);
    robot.Tap(UIFormName::FailForm, "Mask/Bg/Close");
    robot.Wait(3);
    robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.AwaitTurn();
    EXPECT_EQ(Stop(), 1);
    EXPECT_TRUE(CarIsOn(1));
    // A fresh start has to undo the first try: the camera is back in its exact place and the plank
    // is hidden. The box on mountain 3 was collected before the fall and does not come back.
    EXPECT_EQ(Data().MainCamera->Position(), cameraStart);
    EXPECT_FALSE(Mountain(1).roadTransform->Active());
    EXPECT_FALSE(Mountain(3).SupplyBox->Active());
    robot.FinishLevel();
    EXPECT_EQ(Data().GameLevel(), 5);
}

TEST_F(LevelPlay, TapsDuringATurnChangeNothingAndLosingTheFocusLetsGo) {
    StartAtLevel(1);
    robot.Press({375, 667});
    robot.Wait(0.56);
    // Nothing but the lost focus ends this press. The 0.56 s hold gives a plank near the ideal
    // 0.552, so the car gets to mountain 2.
    robot.Focus(false);
    robot.RunFrames(1);
    robot.Focus(true);
    for (int tap = 0; tap < 12; ++tap) {
        robot.Press({375, 667});
        robot.Wait(0.05);
        robot.Release();
        robot.Wait(0.05);
    }
    robot.AwaitTurn();
    EXPECT_EQ(Stop(), 2);
    EXPECT_FALSE(Mountain(2).roadTransform->Active());

    // The shortest tap there is.
    robot.Hold(0);
    robot.AwaitCar();
    robot.Cross();
    EXPECT_EQ(Stop(), 3);
}

TEST_F(LevelPlay, TheCameraComesToRestBetweenTheCarAndTheNextMountain) {
    StartAtLevel(1);
    robot.Cross();
    robot.Wait(10);
    // The car stands at z 3 and the next mountain at z 6, so the middle, 4.5, is added to the
    // camera's offset.
    EXPECT_LT(glm::distance(Data().MainCamera->Position(), Vec3(11.5f, 13.33f, -13 + 4.5f)), 0.05f);
}

TEST_F(LevelPlay, TheCarCollectsFruitGoldAndKeys) {
    StartAtLevel(1);
    const auto& holders = Data().CenterItemList;  // from the last gap to the first
    ASSERT_EQ(holders.size(), 5u);
    // The list runs from the back, so holder 4 is in the gap from mountain 1 to 2 and holder 3 in
    // the one after.
    holders[4]->SpwanReward(MidwayReward::Fruit);
    holders[3]->SpwanReward(MidwayReward::Gold);
    Mountain(2).hadRaffleCard = true;

    robot.CrossTo(3);
    EXPECT_EQ(Data().GetFruit("orange"), 1);
    EXPECT_EQ(Data().GoldNumber(), 30);
    EXPECT_EQ(Data().RaffleCardNumber(), 1);
    EXPECT_EQ(Data().NowMyScore(), 6);
    EXPECT_FALSE(holders[4]->GetNode().Active());
}

TEST_F(LevelPlay, GoldGoesToDrawnEmptyHoldersOrToEveryOneWhenTooFew) {
    StartAtLevel(1);
    const std::vector<Ref<CenterItemRoot>> all = Data().CenterItemList;
    ASSERT_EQ(all.size(), 5u);
    // Three golds are wanted, or one with isRedLeve. With fewer holders than that, every one turns
    // to gold, even the one with fruit. A single holder with isRedLeve is not too few, so its
    // fruit stays and no gold appears. Five holders get none when 900,001 gold is already in hand.
    const struct {
        size_t holders;
        bool isRedLeve;
        int goldBefore, golds;
        bool fruitTurns;
    } cases[] = {{5, false, 0, 3, false}, {5, true, 0, 1, false},        {2, false, 0, 2, true},
                 {1, true, 0, 0, false},  {5, false, 900'001, 0, false}, {2, false, 900'000, 2, true}};
    for (const auto& [count, isRedLeve, goldBefore, golds, fruitTurns] : cases) {
        auto& holders = Data().CenterItemList;
        holders.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        // The cases share one level, so what the case before put into the holders has to be
        // cleared.
        for (const Ref<CenterItemRoot>& holder : holders) holder->myRewardType = MidwayReward::Nothing;
        holders.front()->SpwanReward(MidwayReward::Fruit);
        Data().SetGoldNumber(goldBefore);
        CenterItemMange::GetGoldCenterItemRoot(isRedLeve);
        const auto isGold = [](const Ref<CenterItemRoot>& holder) {
            return holder->myRewardType == MidwayReward::Gold;
        };
        EXPECT_EQ(std::ranges::count_if(holders, isGold), golds) << count << " " << isRedLeve;
        EXPECT_EQ(isGold(holders.front()), fruitTurns) << count << " " << isRedLeve;
    }
}

TEST_F(LevelPlay, OutsideCashModeThereAreNoPickups) {
    robot.Configure(Settings::kNoCashMode, "1");
    StartAtLevel(2);
    EXPECT_TRUE(Data().CenterItemList.empty());
    robot.FinishLevel();
}

// Each of these holds is a whole number of frames at all three rates.
TEST_F(LevelPlay, AHoldGivesTheSamePlankAndScoreAtAnyFrameRate) {
    // At 30, 60 and 144 frames a second, 1/6 s is 5, 10 and 24 frames. Length does not simply
    // follow time: 2/6 and 5/6 s give 0.4142 and 0.722, nearer the ideal 0.552 than 0.333 and
    // 0.833 would be.
    const struct {
        double seconds;
        float length;
        int points;
    } holds[] = {{1.0 / 6, 0.16f, 0},
                 {2.0 / 6, 0.4142f, 1},
                 {0.5, 0.5f, 1},
                 {4.0 / 6, 0.66f, 1},
                 {5.0 / 6, 0.722f, 1}};
    for (const int rate : {30, 60, 144}) {
        robot.SetFrameRate(rate);
        StartAtLevel(1);
        for (const auto& [seconds, length, points] : holds) {
            SCOPED_TRACE(testing::Message() << seconds << " s at " << rate);
            robot.LeaveChest();
            robot.AwaitTurn();
            robot.RunFrames(Stop());  // presses fall at different moments between two physics steps
            // Kept before the turn, because Stop() is another mountain once the car has crossed.
            const Ref<Node> plank = MountainCtrl::Stop()->roadTransform;
            const int score = Data().NowMyScore();
            robot.Hold(seconds);
            robot.Wait(0.5);
            EXPECT_NEAR(plank->LocalScale().z, length, 0.001f);
            robot.AwaitCar();
            EXPECT_EQ(Data().NowMyScore() - score, points);
        }
        robot.Quit();
    }
}

TEST_F(LevelPlay, ThePlankIsDrawnGrowingEvenly) {
    StartAtLevel(1);
    // The third column of the draw matrix is the scaled z axis; dividing by 8, a mountain's own
    // scale, leaves the plank's length. It grows by 1 a second, so a frame adds 1/60.
    const auto drawnLength = [] { return glm::length(Vec3(Mountain(1).roadTransform->DrawMatrix()[2])) / 8; };
    robot.Press({375, 667});
    robot.Wait(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnLength();
        robot.RunFrames(1);
        EXPECT_NEAR(drawnLength() - before, 1.f / 60, 1e-4f);
    }
}

}  // namespace
}  // namespace pw
