/*
 * Plays levels 1 to 19 in one run through the robot, in cash mode, outside it and with a server
 * that refuses. In turn, Play reaches a level, blunders in it and finishes it. Flags gather what
 * turned up on the way and are checked at level 20.
 */
#include "level_test.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

/// From a fresh install to level 20, with nothing but presses and taps.
class Campaign : public LevelTest {
protected:
    void Play() {
        robot.SetFrameRate(30);
        for (int level = 1; level < 20; ++level) {
            SCOPED_TRACE(level);
            ReachLevel();
            ASSERT_EQ(Data().GameLevel(), level);
            ASSERT_EQ(Data().NowCarStopMTId, 1);
            metMovingMountain |= bool(Data().nowMoveMountain);
            Stumble(level);
            robot.FinishLevel();
        }
        ReachLevel();
        EXPECT_EQ(Data().GameLevel(), 20);
        EXPECT_TRUE(metMovingMountain);
        EXPECT_TRUE(ranOutOfEnergy);
        EXPECT_TRUE(sawNewCar);
    }

private:
    void ReachLevel() {
        // The condition runs while the robot taps, so it also notes the forms passed on the way;
        // |= keeps a sighting once made.
        robot.TapOnward([this] {
            ranOutOfEnergy |= robot.Sees(UIFormName::AddStrengthForm);
            sawNewCar |= robot.Sees(UIFormName::NewCarGetForm);
            return robot.IsReadyToPlay();
        });
    }

    /// A near miss on every level, and on some a fall or two.
    void Stumble(int level) {
        robot.Cross(level % 2 == 0 ? 0.22f : -0.22f);
        // Levels 2, 5, 8, 11, 14 and 17 get a fall; of these 8 and 14, even and above 3, go on to
        // GiveUp.
        if (level % 3 != 2) return;
        robot.ReachTurn();
        robot.Miss();
        robot.ReachTurn();
        if (level % 2 == 0 && level > 3) GiveUp();
    }

    void GiveUp() {
        robot.Miss();
        robot.Wait(3.5);
        robot.Tap(UIFormName::FailForm, "Mask/Bg/Close");
        ReachLevel();
        EXPECT_EQ(Data().NowCarStopMTId, 1);
    }

    bool metMovingMountain = false, ranOutOfEnergy = false, sawNewCar = false;
};

TEST_F(Campaign, InCashMode) { Play(); }

TEST_F(Campaign, OutsideCashMode) {
    robot.Configure(Settings::kNoCashMode, "1");
    Play();
}

TEST_F(Campaign, WithTheServerDown) {
    server.Refuse();
    Play();
}

}  // namespace
}  // namespace pw
