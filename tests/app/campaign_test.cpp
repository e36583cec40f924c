/*
 * Plays the game from level 1 until level 20 is reached, with the server up, outside cash mode and
 * with the server down. Play gives each level a near miss, then at some levels a fall or a change
 * of car, and lets Finish cross the rest. Between these steps ReachLevel taps through whatever
 * stands before the next turn and notes the screens it meets. Counters and notes are checked at
 * the end, to prove that the special cases really occurred.
 */
#include <set>

#include "gameplay/level_test.h"
#include "menus/map/node_rewards.h"
#include "prize/cars/car_collection.h"
#include "state/cashout/cash_out_data.h"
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
            // The side alternates: even levels are off by 0.22 one way, odd levels the other.
            MissNearly(level % 2 == 0 ? 0.22f : -0.22f);
            if (level == 2) FallAndBePutBack();
            if (level == 4) FallAndRevive();
            if (level == 8) FallAndGiveUp();
            if (level == 12) ChangeCar();
            Finish();
        }
        ReachLevel();
        EXPECT_EQ(Data().GameLevel(), 20);
        // Levels could pass without such turns, so these lower limits keep the checks inside
        // Finish and Jump from going unused.
        EXPECT_GE(centreHits, 50);
        EXPECT_GE(jumps, 1);
        EXPECT_GE(landingsOnMovers, 1);
        for (const auto form : {UIFormName::NewGuideForm, UIFormName::GuideWacth, UIFormName::GuideMainForm,
                                UIFormName::AddStrengthForm, UIFormName::NewCarGetForm})
            EXPECT_THAT(seen, testing::Contains(std::string(form)));
        for (const int node : {3, 6, 9}) EXPECT_TRUE(NodeRewardTaken(node).Get()) << node;
        // Cars 1 to 3 must be owned by now, and car 4 must not.
        for (int car = 1; car <= 4; ++car) EXPECT_EQ(CarCollection::IsOwned(car), car < 4) << car;
    }

    void ExpectChestsToHavePaid() {
        EXPECT_GT(CashOutData::Instance().Bonus(), 300);
        // The game and the server each keep a sum, and the two must agree.
        EXPECT_EQ(CashOutData::Instance().Bonus(), server.PlayerOf(robot.Sdk().DeviceId()).balance);
    }

    bool opensChests = true;

private:
    void TapOnward(const std::function<bool()>& arrived) {
        robot.TapOnward([&] {
            // The robot keeps asking whether it has arrived, so the screens on the way are noted
            // here as well.
            for (const std::string& screen : robot.Screens()) seen.insert(screen);
            return arrived();
        });
    }

    void ReachLevel() {
        TapOnward([this] { return robot.IsReadyToPlay(); });
    }

    // Gives the points that one turn earns. The score is read when the game is ready and again
    // before a chest is opened, so that only the turn itself counts.
    int PointsFor(const Action& turn) {
        ReachLevel();
        const int before = Data().NowMyScore();
        turn();
        robot.Wait(0.1);
        const int points = Data().NowMyScore() - before;
        if (opensChests) robot.OpenChest();
        return points;
    }

    void MissNearly(float off) {
        EXPECT_EQ(PointsFor([&] { robot.Cross(off); }), 1);
    }

    void Finish() {
        const int level = Data().GameLevel();
        // Stops when the level has changed or no mountain is left ahead.
        while (Data().GameLevel() == level && MountainCtrl::Stop()->Next()) {
            if (CanJump()) {
                Jump();
                continue;
            }
            // Read before the crossing, after which Stop gives another mountain. The flag adds 0
            // or 1.
            landingsOnMovers += MountainCtrl::Stop()->Next()->isMountainMove;
            // A hit in the centre earns 3 points, a near miss only 1.
            centreHits += PointsFor([this] { robot.Cross(); }) == 3;
        }
    }

    static bool CanJump() {
        // Finish has made sure that there is a next mountain; the one beyond it may be missing.
        const Ref<MountainCtrl> stop = MountainCtrl::Stop(), next = stop->Next(), beyond = next->Next();
        // The limit lies a little under the 2 that Jump passes to DropPlank. Moving mountains are
        // left to the plain crossing.
        return beyond && beyond->TheThreeMountain && stop->LengthToAfterNext() < 1.9f &&
               !next->isMountainMove && !beyond->isMountainMove;
    }

    void Jump() {
        const int from = Data().NowCarStopMTId;
        const auto overlong = [&] {
            robot.DropPlank(2);
            robot.AwaitCar();
            // One mountain is skipped, so from 3 the car must come to stop at 5.
            EXPECT_EQ(Data().NowCarStopMTId, from + 2);
        };
        EXPECT_GT(PointsFor(overlong), 0);
        ++jumps;
    }

    void Fall() {
        ReachLevel();
        robot.Miss();
    }

    void FallAndBePutBack() {
        Fall();
        robot.AwaitTurn();
        // The near miss had already brought the car from 1 to 2, and the fall does not cost it
        // that place.
        EXPECT_EQ(Data().NowCarStopMTId, 2);
    }

    void FallAndRevive() {
        Fall();
        EXPECT_TRUE(robot.Sees(UIFormName::FailForm));
        ReachLevel();
        EXPECT_EQ(Data().NowCarStopMTId, 2);
    }

    void FallAndGiveUp() {
        Fall();
        robot.Wait(3.5);
        robot.Tap(UIFormName::FailForm, "Mask/Bg/Close");
        WatchTheWalk();
        ReachLevel();
        // Giving up starts the level over, whereas the other two falls leave the car at 2.
        EXPECT_EQ(Data().NowCarStopMTId, 1);
    }

    void ChangeCar() {
        ReachLevel();
        robot.Tap(UIFormName::GamePlayForm, "Mask/HomeButton");
        WatchTheWalk();
        robot.Tap(UIFormName::MainForm, "BG/CarDepotBtn");
        robot.Wait(0.5);
        robot.Tap(UIFormName::CarDepotForm, "BG/ItemBg/ScrollView/Viewport/Content/#1/ItemBtn");
        ReachLevel();
        // The car in play is checked, not just the choice in the depot.
        EXPECT_EQ(Data().car->TemplatePath(), "LevelModule/card/car_1");
    }

    /// The car walks the map to the last level passed, and stops for every reward.
    void WatchTheWalk() {
        robot.Until(UIFormName::MainForm);
        const auto arrived = [] {
            // With level 12 to be played, the walk ends when 11 is stored.
            return Preferences::GetInt(KeyName::mainPlayLevel) == Data().GameLevel() - 1;
        };
        const auto chestShows = [this] { return robot.Sees(UIFormName::NewSupplyBoxForm); };
        // A chest can also show on arrival, so it is asked for again after the wait. The loop ends
        // when the walk is over and no chest is open.
        while (robot.RunUntil([&] { return arrived() || chestShows(); }) && chestShows())
            opensChests ? robot.OpenChest() : robot.LeaveChest();
        robot.Wait(2);
    }

    std::set<std::string> seen;
    int centreHits = 0, jumps = 0, landingsOnMovers = 0;
};

TEST_F(Campaign, InCashMode) {
    Play();
    ExpectChestsToHavePaid();
}

TEST_F(Campaign, OutsideCashMode) {
    robot.Configure(Settings::kNoCashMode, "1");
    Play();
    // Chests pay in this mode too, by the same measure.
    ExpectChestsToHavePaid();
}

TEST_F(Campaign, WithTheServerDown) {
    server.Refuse();
    // Set before Play, so that each chest is left unopened and the bonus must stay at zero.
    opensChests = false;
    Play();
    EXPECT_EQ(CashOutData::Instance().Bonus(), 0);
}

}  // namespace
}  // namespace pw
