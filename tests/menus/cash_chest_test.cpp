#include "menus/chest/cash_chest.h"

#include "engine/bridge/java.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Events = std::vector<std::string>;

constexpr std::string_view kChest = UIFormName::NewSupplyBoxForm;

class Chest : public GameTest {
protected:
    /// On the home screen, before any chest.
    void Launch() {
        SaveAtLevel(4);
        AwaitFirstScreen();
        // Recording starts after the first screen, so statistics sent during the launch do not
        // reach Reported.
        Java::RecordCalls();
    }

    /// The same for a player who has opened one chest, of 60 coins. The next holds 24.
    void LaunchAsRegular() {
        Launch();
        // This edits the server's record alone. The game has to fetch it before it treats the
        // player as a regular, hence the request and the wait below.
        server.EditPlayer(robot.Sdk().DeviceId(), [](standin::Player& player) {
            player.chests = 1;
            player.balance = 60;
        });
        Cash().GetCashoutUserData();
        ASSERT_TRUE(robot.RunUntil([] { return Cash().EverGotUserData(); }));
        // Drops what the fetch reported, so that a test's first Reported begins with its own
        // chest.
        Java::TakeCalls();
    }

    void Show(bool finishesLevel) {
        OpenForm<NewSupplyBoxFormCtrl>(kChest)->Init(finishesLevel, [this] { ++closings; });
    }

    /// Waits for the click debounce first.
    void TapOpen() {
        robot.Wait(1.1);
        robot.Tap(kChest, "Mask/OpenBtn");
        robot.Wait(0.3);
    }

    bool OffersSkip() { return robot.Sees(kChest, "Mask/SkipText"); }
    bool Closes() {
        return robot.RunUntil([&] { return !robot.Sees(kChest); }, 4);
    }
    static CashOutData& Cash() { return CashOutData::Instance(); }

    /// The chest's statistics since last asked, each with its remark.
    static Events Reported() {
        // TakeCalls hands over the calls since it was last used, so events left out here are gone
        // as well. The remark is dumped as JSON: a missing one reads null, and a text keeps its
        // quotes, as in show_cashChest "1".
        Events events;
        for (const auto& call : Java::TakeCalls()) {
            if (call.method != "statEvent") continue;
            const std::string name = call.args[0].As<std::string>();
            if (name.find("cash") != std::string::npos)
                events.push_back(name + " " + call.args[2].ToJson().Dump());
        }
        return events;
    }

    // Counts runs of the callback given to Init, across all the chests that a test shows.
    int closings = 0;
};

TEST_F(Chest, ANewcomerOpensItFreeAndIsPaidOnceByTheFirstBanknote) {
    Launch();
    Show(true);
    robot.Wait(3.5);
    EXPECT_FALSE(OffersSkip());
    robot.Tap(kChest, "Mask/BoxMask");
    robot.Wait(0.1);
    EXPECT_EQ(robot.Text(kChest, "Mask/NumberText"), "x 60");
    // The player stops being new once the chest is open, while Bonus is still 0.
    EXPECT_FALSE(Cash().IsNewCashoutUser());
    robot.Wait(0.9);
    robot.Tap(kChest, "Mask/OpenBtn");  // past the debounce, and still of no effect

    robot.Until(Robot::Join(kChest, "#3"));
    // Bonus must change between 0.85 and 1.0 s after this node appears, and the chest must close
    // between 1.75 and 1.9 s. The closing check at 60 shows that later banknotes add nothing.
    robot.Wait(0.85);
    EXPECT_EQ(Cash().Bonus(), 0);
    robot.Wait(0.15);
    EXPECT_EQ(Cash().Bonus(), 60);
    robot.Wait(0.75);
    EXPECT_EQ(closings, 0);
    robot.Wait(0.15);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Cash().Bonus(), 60);
    EXPECT_TRUE(robot.Sees(UIFormName::CarLockForm));
    EXPECT_EQ(Reported(),
              (Events{"show_cashChest_never_got_userdata null", "newplayer_cashChest null", "cashGet null"}));
}

TEST_F(Chest, ARegularPaysWithOneWatchedAdvertisementEvenIfTheServerFailsAfterIt) {
    LaunchAsRegular();
    Show(false);
    // A skipped advertisement reports the click but no success, and the chest stays shut.
    robot.Sdk().SetAdMode(AdMode::Skip);
    TapOpen();
    EXPECT_EQ(Reported(), (Events{R"(show_cashChest "1")", R"(click_cashChest_ad "1")"}));

    robot.Sdk().SetAdMode(AdMode::Reward);
    server.Fail("calRewards");
    TapOpen();
    EXPECT_EQ(Reported(), (Events{R"(click_cashChest_ad "1")", R"(show_cashChest_ad_success "1")"}));

    server.Serve();
    // No advertisement event this time: the one watched before the failed claim still pays for the
    // opening.
    TapOpen();
    EXPECT_EQ(Reported(), Events{"cashGet null"});
    EXPECT_EQ(robot.Text(kChest, "Mask/NumberText"), "x 24");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Cash().Bonus(), 84);
    // Three taps, one skipped advertisement and one watched leave a count of 1.
    EXPECT_EQ(PlayerData::Intance().SupplyBoxAdShowTimes(), 1);
    EXPECT_FALSE(robot.Sees(UIFormName::CarLockForm));
}

TEST_F(Chest, AWatchedAdvertisementPaysThoughTheChestIsSkippedAtOnce) {
    LaunchAsRegular();
    Show(true);
    ASSERT_TRUE(robot.RunUntil([&] { return OffersSkip(); }, 3.5));
    robot.Tap(kChest, "Mask/OpenBtn");
    // Leaves so little time that the skip comes while the opening is still under way.
    robot.Wait(0.02);
    robot.Tap(kChest, "Mask/SkipText");
    ASSERT_TRUE(Closes());
    robot.Wait(0.5);
    // There is no cashGet, because the chest never opened on screen, yet both balances below reach
    // 84.
    EXPECT_EQ(Reported(), (Events{R"(show_cashChest "1")", R"(click_cashChest_ad "1")",
                                  R"(show_cashChest_ad_success "1")", R"(click_cashChest_nothanks "1")"}));
    EXPECT_EQ(Cash().Bonus(), 84);
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, 84);
    EXPECT_TRUE(robot.Sees(UIFormName::CarLockForm));
    EXPECT_FALSE(robot.Sees(UIFormName::NetLoading));
}

TEST_F(Chest, AWatchedAdvertisementPaysThoughTheGameQuitsBeforeTheChestOpens) {
    LaunchAsRegular();
    Show(false);
    robot.Wait(1.1);
    robot.Tap(kChest, "Mask/OpenBtn");
    robot.Wait(0.05);
    Relaunch();
    // Checked without a wait, so the claim must have reached the server by the end of the
    // relaunch. The game's copy gets up to five seconds.
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, 84);
    EXPECT_TRUE(robot.RunUntil([] { return Cash().Bonus() == 84; }, 5));
}

// The server has paid as the chest opens; the game's copy of the balance follows once, however it ends.
TEST_F(Chest, OnceOpenedItPaysOnceThoughItClosesOrTheGameQuitsOrIsKilledBeforeItsBanknotes) {
    LaunchAsRegular();
    const auto server_balance = [&] { return server.PlayerOf(robot.Sdk().DeviceId()).balance; };
    // Waits for the first screen itself, because PlayAndKill runs it in a launch of its own.
    const auto open = [&] {
        AwaitFirstScreen();
        Show(false);
        TapOpen();
    };
    const struct {
        std::string_view how;
        std::function<void()> end;
    } ways[] = {{"closed", [&] { CloseForm(kChest); }}, {"quit", [&] { Relaunch(); }}, {"killed", {}}};
    for (const auto& [how, end] : ways) {
        SCOPED_TRACE(how);
        // The balance grows with each way tried, so the checks compare with this value and with
        // the server, not with fixed sums.
        const Decimal before = Cash().Bonus();
        if (end) {
            open();
            ASSERT_TRUE(robot.Sees(kChest, "Mask/NumberText"));
            end();
        } else {
            PlayAndKill(open);
        }
        AwaitFirstScreen();
        robot.RunFrames(2);
        EXPECT_GT(server_balance(), before);
        EXPECT_EQ(Cash().Bonus(), server_balance());
        // A payment still stored as owed would be added again at this launch and push Bonus past
        // the server's balance.
        Relaunch();
        AwaitFirstScreen();
        EXPECT_TRUE(robot.RunUntil([&] { return Cash().EverGotUserData(); }));
        robot.Wait(1);
        EXPECT_EQ(Cash().Bonus(), server_balance()) << "after a second launch";
    }
}

TEST_F(Chest, ShowsItselfAndItsWayOutLaterAtTheEndOfALevel) {
    LaunchAsRegular();
    // The box must appear within 0.1 s of the delay, and the way out about two seconds later. With
    // a delay of 0.2, the box is absent at 0.1 s and there at 0.3 s; the skip is absent at 2.1 s
    // and tapped at 2.3 s.
    for (const auto& [finishesLevel, delay] : {std::pair{false, 0.2}, std::pair{true, 1.0}}) {
        Show(finishesLevel);
        robot.Wait(delay - 0.1);
        EXPECT_FALSE(robot.Sees(kChest, "Mask/BoxMask"));
        robot.Wait(0.2);
        EXPECT_TRUE(robot.Sees(kChest, "Mask/BoxMask"));
        robot.Wait(1.8);
        EXPECT_FALSE(OffersSkip());
        robot.Wait(0.2);
        robot.Tap(kChest, "Mask/SkipText");
        robot.Wait(0.1);
        EXPECT_EQ(robot.Sees(UIFormName::CarLockForm), finishesLevel);
    }
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(Cash().Bonus(), 60);
}

TEST_F(Chest, CannotBeSkippedOnceOpenedHoweverEarly) {
    Launch();
    Cash().GetCashoutUserData();
    robot.Wait(0.2);
    Show(false);
    robot.Until(Robot::Join(kChest, "Mask/BoxMask"));
    robot.Tap(kChest, "Mask/BoxMask");
    // The wait runs its full 3.5 s, long enough for the chest to pay and close itself, so the skip
    // is ruled out for the whole opening.
    EXPECT_FALSE(robot.RunUntil([&] { return OffersSkip(); }, 3.5));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Cash().Bonus(), 60);
}

TEST_F(Chest, ANewcomerCanLeaveWhateverKeepsItShut) {
    Launch();
    const std::function<void()> troubles[] = {
        [&] { server.Refuse(); },
        [&] { server.Refuse("calRewards"); },
        [&] { server.AnswerGarbage("calRewards"); },
        [&] { Cash().SetRL(0); },
    };
    for (const auto& trouble : troubles) {
        // Each round closes one chest, so the count serves as the index of the trouble.
        SCOPED_TRACE(closings);
        // Undoes the trouble of the round before, so that each one is tried alone.
        server.Serve();
        trouble();
        Show(false);
        TapOpen();
        robot.Wait(1);
        robot.Tap(kChest, "Mask/SkipText");
        ASSERT_TRUE(Closes());
        EXPECT_EQ(Cash().Bonus(), 0);
    }
}

TEST_F(Chest, AReplyAfterItClosedOnlyEndsTheWait) {
    LaunchAsRegular();
    *PlayerDataManger::useSuperSdk = false;
    server.Hold("calRewards");
    Show(true);
    robot.Wait(1.1);
    robot.Tap(kChest, "Mask/OpenBtn");
    EXPECT_TRUE(robot.Sees(UIFormName::NetLoading));
    // Closes the chest while its claim is held, so the reply finds no form to open.
    CloseForm(kChest);
    robot.Wait(0.1);
    server.Serve();
    robot.Wait(0.2);
    EXPECT_FALSE(robot.Sees(UIFormName::NetLoading));
    EXPECT_EQ(Reported(), Events{R"(show_cashChest "1")"});
    EXPECT_EQ(Cash().Bonus(), server.PlayerOf(robot.Sdk().DeviceId()).balance);
}

// The wait form gives up before the request does, and a tap then must not ask the server to pay again.
TEST_F(Chest, ATapWhileItsRequestIsStillOutAsksNoSecondReward) {
    LaunchAsRegular();
    *PlayerDataManger::useSuperSdk = false;
    server.Hold("calRewards");
    Show(true);
    TapOpen();
    ASSERT_TRUE(robot.Sees(UIFormName::NetLoading));
    CloseForm(UIFormName::NetLoading);  // as its own time does, while a slow server has not answered
    // TapOpen waits out the debounce, so it is the pending request that has to stop this tap.
    TapOpen();
    server.Serve();
    robot.Wait(0.5);
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, 84);
    // One chest from before and this one; a second claim paid would make three.
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).chests, 2);
    EXPECT_EQ(robot.Text(kChest, "Mask/NumberText"), "x 24");
}

// What an advertisement bought is held until the server's own answer to the chest's claim. The claim keeps
// its id at every try, so that one whose answer was lost is paid once when a later launch sends it again.
TEST_F(Chest, AnOpeningThatAnAdvertisementBoughtWaitsForTheServersAnswerAndIsPaidOnce) {
    const auto ledger = [&] { return server.PlayerOf(robot.Sdk().DeviceId()); };
    const struct {
        std::string_view why;
        std::function<void()> misbehave;
    } cases[] = {{"a server's fault", [&] { server.AnswerStatus("calRewards", 500); }},
                 {"a portal's page", [&] { server.AnswerPortal("calRewards", 200); }},
                 {"a lost answer", [&] { server.Hold("calRewards"); }}};
    for (const auto& [why, misbehave] : cases) {
        SCOPED_TRACE(why);
        // The next launch needs the game stopped. LaunchAsRegular then sets the server back to one
        // chest and 60 coins, so every case starts alike.
        robot.Quit();
        LaunchAsRegular();
        misbehave();
        Show(false);
        TapOpen();
        EXPECT_THAT(Reported(), testing::Contains(testing::StartsWith("show_cashChest_ad_success")));
        Relaunch();  // the quit claims again, to no more avail
        AwaitFirstScreen();
        robot.Wait(1);
        EXPECT_EQ(Cash().Bonus(), 60) << "a launch whose claim meets no answer";
        server.Serve();

        Relaunch();
        AwaitFirstScreen();
        EXPECT_TRUE(robot.RunUntil([] { return Cash().Bonus() == 84; }, 5));
        EXPECT_EQ(ledger().chests, 2);
        EXPECT_EQ(ledger().balance, 84);
        Relaunch();
        AwaitFirstScreen();
        EXPECT_TRUE(robot.RunUntil([&] { return Cash().EverGotUserData(); }));
        // Gives a claim wrongly sent again time to show up in the ledger.
        robot.Wait(1);
        EXPECT_EQ(ledger().chests, 2) << "after a second launch";
        EXPECT_EQ(Cash().Bonus(), 84);
    }
}

}  // namespace
}  // namespace pw
