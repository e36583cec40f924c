/*
 * Quits the game at many points and checks that the next launch keeps what the player had. One
 * test plays a fresh install with Watch running after each frame; Watch throws TimeToQuit to break
 * out of PlayTo, and the test catches it, relaunches and plays on until no new state interrupts
 * it. The other taps each button found on the home screen and quits from behind it.
 */
#include <set>

#include "engine/base/time.h"
#include "gameplay/level_test.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Screens = std::vector<std::string>;

class Relaunching : public LevelTest {
protected:
    Relaunching() { robot.SetFrameRate(15); }

    /// Nothing is lost by a quit now, and the next launch leads to a level that can be played.
    void ExpectToGoOnAfterAQuit() {
        SCOPED_TRACE(testing::PrintToString(robot.Screens()));
        const int level = Data().GameLevel(), gold = Data().GoldNumber(), energy = Data().Strength();
        const Decimal balance = CashOutData::Instance().Bonus();
        Relaunch();
        robot.ReachTurn();
        EXPECT_EQ(Data().GameLevel(), level);
        EXPECT_EQ(Data().NowCarStopMTId, 1);
        // Gold and balance may only stay or grow, while one energy less is allowed.
        EXPECT_GE(Data().GoldNumber(), gold);
        EXPECT_GE(Data().Strength(), energy - 1);
        EXPECT_GE(CashOutData::Instance().Bonus(), balance);
        EXPECT_EQ(CashOutData::Instance().Bonus(), server.PlayerOf(robot.Sdk().DeviceId()).balance);
        robot.Cross();
        ExpectNoFaults();
    }
};

/// Plays the first levels of a fresh install, and quits wherever it has not quit before.
class RelaunchingOnTheWay : public Relaunching, public testing::WithParamInterface<double> {
protected:
    struct TimeToQuit {};

    void Watch() {
        const Screens now = robot.Screens();
        if (now != showing) showing = now, since = Time::RealNow();
        // The guide step is part of the state, so the same screens at another step earn another
        // quit.
        const auto state = std::pair(showing, Preferences::GetInt("NewGuideStep"));
        // The time is tested first, so a state that passes too quickly is not inserted and can
        // still be quit at later. With 0 the frame that brings up new screens quits; with 1 they
        // must have stood for a second.
        if (Time::RealNow() - since < GetParam() || !states.insert(state).second) return;
        quitAt.insert(showing.begin(), showing.end());
        throw TimeToQuit();
    }

    void PlayTo(int level) {
        while (robot.ReachTurn(), Data().GameLevel() < level) {
            const bool neverFailed = !quitAt.contains(std::string(UIFormName::FailForm));
            // Level 4 is missed on purpose until the fail screen has been quit at, and crossed
            // from then on.
            Data().GameLevel() == 4 && neverFailed ? robot.Miss() : robot.Cross();
            robot.OpenChest();
        }
    }

    // Kept across relaunches; without it each launch would quit at the same early screen and the
    // test would not get on.
    std::set<std::pair<Screens, int>> states;
    std::set<std::string> quitAt;
    Screens showing;
    double since = 0;
};

TEST_P(RelaunchingOnTheWay, GoesOnFromEveryScreen) {
    robot.options.afterFrame = [this] { Watch(); };
    for (int level = 1;;) {
        try {
            PlayTo(7);
            break;
        } catch (const TimeToQuit&) {
            SCOPED_TRACE(testing::PrintToString(showing));
            level = Data().GameLevel();
            const Decimal balance = CashOutData::Instance().Bonus();
            Relaunch();
            // Makes the next frame count as a change of screens, even to the same ones, which
            // restarts their time.
            showing.clear();
            ASSERT_EQ(Data().GameLevel(), level);
            ASSERT_GE(CashOutData::Instance().Bonus(), balance);
        }
    }
    robot.options.afterFrame = {};
    EXPECT_EQ(CashOutData::Instance().Bonus(), server.PlayerOf(robot.Sdk().DeviceId()).balance);
    for (const auto form : {UIFormName::LoadingForm, UIFormName::NewGuideForm, UIFormName::GuideWacth,
                            UIFormName::NewSupplyBoxForm, UIFormName::CarLockForm, UIFormName::MainForm,
                            UIFormName::FailForm, UIFormName::NewCarGetForm})
        EXPECT_THAT(quitAt, testing::Contains(std::string(form)));
}

// In the frame in which a screen opens, and when it has been showing for a while.
INSTANTIATE_TEST_SUITE_P(AfterSeconds, RelaunchingOnTheWay, testing::Values(0, 1));

TEST_F(Relaunching, GoesOnFromBehindEveryButtonOfTheHomeScreen) {
    const auto launch = [this] {
        robot.Quit();
        AwaitFirstScreen();
        robot.Wait(1);
    };
    // Saved only once: launch just quits and starts again, so progress made behind one button
    // carries over to the next.
    SaveAtLevel(20);
    launch();
    const auto buttons = robot.Targets();
    ASSERT_GE(buttons.size(), 8u);
    for (const Robot::Target& button : buttons) {
        SCOPED_TRACE(button.path);
        robot.Tap(button.path);
        robot.Wait(1);
        ExpectToGoOnAfterAQuit();
        launch();
    }
}

}  // namespace
}  // namespace pw
