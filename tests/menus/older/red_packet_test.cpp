/*
 * Covers the sealed and opened red packet forms and the record that reports a packet to the
 * server. The sealed form plays an advertisement and gives way to the opened one, which takes its
 * amount from RedPackeConfigDTO. Closing that one sends user_reward_record, and the balance in a
 * good reply replaces the player's own. The tests hold, refuse or garble the reply, or end the
 * game around it. The last one writes a held record into storage itself and checks over two
 * launches whether it is dropped or sent again.
 */
#include "menus/older/red_packet/red_packet.h"

#include "gameplay/level/mountain.h"
#include "menus/older/float_balance.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_client.h"
#include "state/service_settings.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kSealed = UIFormName::RedForm, kOpened = UIFormName::RedOpenForm;
constexpr std::string_view kSeal = "Mask/Bg/open", kClose = "Mask/Bg/Close";
constexpr std::string_view kRecord = "user_reward_record";

class RedPacket : public HomeTest {
protected:
    void SetUp() override {
        OpenHome(4, 4);
        Player().SetMony(12.25f);
    }

    static void Fill() {
        // The opened form takes its amount from here; without this call it offers +0.
        PhoneModuieData::Instance().RedPackeConfigDTO =
            PlayerDataManger::Instance().GetRedPackeRewardConfig(KeyName::pass_level_red_packet);
    }

    Node& Show(std::string_view form) {
        Node& root = robot.Open(form);
        robot.Wait(0.3);
        return root;
    }
};

TEST_F(RedPacket, OpensWhenTheAdvertisementHasGoneAndPaysOnce) {
    Fill();
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    // Both marks of a packet waiting at the stop are set by hand, as opening the packet has to
    // clear them.
    stop->hadRed = true;
    stop->hongbao->SetActive(true);
    Show(kSealed).Get<RedFormCtrl>()->OpenType(2);
    EXPECT_EQ(TapTwice(kSealed, kSeal), 1);
    robot.RunFrames(2);
    EXPECT_FALSE(robot.Sees(kOpened));
    robot.Wait(0.6);
    EXPECT_FALSE(robot.Sees(kSealed));
    EXPECT_EQ(robot.Text(kOpened, "Mask/Bg/AddMonyText"), "+0.5");
    EXPECT_EQ(robot.Text(kOpened, "Mask/Bg/yue"), "当前余额：<color=#db9c4a>12.25元</color>");
    // 100 less 12.25 leaves 87.75: the packet's 0.5 is not in the balance yet.
    EXPECT_EQ(robot.Text(kOpened, "Mask/Bg/chazhi"), "还差87.75元即可提现");
    EXPECT_FALSE(stop->hadRed || stop->hongbao->Active());
    for (const auto event : {"show_Hongbao", "click_Hongbao", "show_Hongbao_get"})
        EXPECT_EQ(Reports(event), 1);

    // Keeps the first close waiting for its answer, so that the second tap falls into an open
    // request. The request id of 1 shows that a single one was used.
    server.Hold(kRecord);
    robot.Tap(kOpened, kClose);
    robot.Tap(kOpened, kClose);
    server.Serve();
    robot.Until(UIFormName::SuccessForm, 7);
    robot.Wait(0.1);
    EXPECT_FALSE(robot.Sees(kOpened));
    EXPECT_EQ(StoredInt("requestId"), 1);
    // The server's figure replaces the local 12.25 and is not added to it, which would give 12.75.
    EXPECT_FLOAT_EQ(Player().Mony(), 0.5f);
}

TEST_F(RedPacket, StaysSealedWithoutARewardAndCanBeTriedAgain) {
    Fill();
    robot.Sdk().SetAdMode(AdMode::Skip);
    Show(kSealed);
    robot.Tap(kSealed, kSeal);
    robot.Wait(0.6);
    EXPECT_FALSE(robot.Sees(kOpened));

    *PlayerDataManger::useSuperSdk = false;
    // Above the 100 needed, so the shortfall stops at 0.00 instead of reading -150.
    Player().SetMony(250);
    // Opens although the advertisement mode is still Skip, since the switch above has taken the
    // advertisement out of the way.
    robot.Tap(kSealed, kSeal);
    robot.Wait(0.3);
    EXPECT_EQ(robot.Text(kOpened, "Mask/Bg/chazhi"), "还差0.00元即可提现");
    robot.Tap(kOpened, kClose);
    robot.Wait(0.2);
    EXPECT_FLOAT_EQ(Player().Mony(), 0.5f) << "the server's balance holds";
    EXPECT_FALSE(robot.Sees(kOpened) || robot.Sees(UIFormName::SuccessForm));
}

TEST_F(RedPacket, OneOfferedWithoutATierHoldsNothingAndPaysNothing) {
    *PlayerDataManger::useSuperSdk = false;
    Show(kSealed);
    robot.Tap(kSealed, kSeal);
    robot.Wait(0.3);
    EXPECT_EQ(robot.Text(kOpened, "Mask/Bg/AddMonyText"), "+0");
    EXPECT_FALSE(PhoneModuieData::Instance().RedPackeConfigDTO);
    robot.Tap(kOpened, kClose);
    robot.Wait(0.2);
    EXPECT_FALSE(robot.Sees(kOpened));
    EXPECT_FLOAT_EQ(Player().Mony(), 12.25f);
}

TEST_F(RedPacket, AFailedRecordEndsTheFormAndKeepsTheBalance) {
    const struct {
        std::function<void()> prepare;
        // Whether the form is gone within 0.2 seconds. The reply with 9 is well formed, so the
        // form stays past 7.8 seconds and goes by 8.2, yet the 9 is not taken over.
        bool atOnce;
    } cases[] = {{[&] { server.Refuse(kRecord); }, true},
                 {[&] { server.Fail(kRecord); }, true},
                 {[&] { server.AnswerGarbage(kRecord); }, true},
                 {[&] { server.AnswerWith(kRecord, Json::Parse(R"({"redPacketMoney": 9})")); }, false},
                 {[&] { server.Serve(), PhoneModuieData::Instance().RedPackeConfigDTO = nullptr; }, true}};
    // Runs once, so the row that clears the tier has to stay last.
    Fill();
    for (const auto& [prepare, atOnce] : cases) {
        prepare();
        Show(kOpened);
        robot.Tap(kOpened, kClose);
        robot.Wait(atOnce ? 0.2 : 7.8);
        EXPECT_NE(robot.Sees(kOpened), atOnce);
        robot.Wait(0.4);
        EXPECT_FALSE(robot.Sees(kOpened));
        EXPECT_FLOAT_EQ(Player().Mony(), 12.25f);
    }
}

TEST_F(RedPacket, MayBeClosedDuringItsAdvertisementOrRequest) {
    Show(kSealed);
    robot.Tap(kSealed, kSeal);
    CloseForm(kSealed);
    robot.Wait(0.6);
    EXPECT_FALSE(robot.Sees(kOpened));

    Fill();
    server.Hold(kRecord);
    Show(kOpened).Get<RedOpenFormCtrl>()->OpenType(2);
    robot.Tap(kOpened, kClose);
    CloseForm(kOpened);
    robot.RunFrames(2);
    // The form is gone, but its answer still counts: the balance arrives, and just the SuccessForm
    // stays away.
    server.Serve();
    EXPECT_TRUE(robot.RunUntil([] { return Player().Mony() == 0.5f; }));
    robot.Wait(0.1);
    EXPECT_FALSE(robot.Sees(UIFormName::SuccessForm));
}

TEST_F(RedPacket, AQuitOrAKillBeforeItsCloseStillReportsItOnce) {
    const auto ledger = [&] { return server.PlayerOf(robot.Sdk().DeviceId()); };
    size_t packets = 0;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        const auto open = [&] {
            AwaitFirstScreen();
            OpenHome(4, 4);
            Fill();
            Show(kOpened);
        };
        PlayAndEnd(killed, open);
        ++packets;
        AwaitFirstScreen();
        EXPECT_TRUE(robot.RunUntil([&] { return ledger().rewardRequests.size() == packets; }, 2));
        // The float is brought to two decimals first, as the server's figure is an exact Decimal.
        EXPECT_TRUE(robot.RunUntil(
            [&] { return Decimal::Parse(TwoDecimals(Player().Mony())) == ledger().rewards.redPacketMoney; },
            2))
            << "the server's balance holds";
        Relaunch();
        AwaitFirstScreen();
        robot.Wait(1);
        EXPECT_EQ(ledger().rewardRequests.size(), packets) << "after a second launch";
    }
    // Without this, two zeros would satisfy the comparison of balances in the loop.
    EXPECT_GT(ledger().rewards.redPacketMoney, Decimal()) << "it counts what the packets held";
}

// A held record that an earlier run left: the launch sends it, and only the server's own answer settles it.
// Anything else, a network's sign-in page among them, leaves it to the next launch, which the server counts
// once. The phone page's pieces are held and read by the same rule.
TEST_F(RedPacket, AHeldRecordIsSettledOnlyByTheServersOwnAnswer) {
    // Taking the requests also empties the list, so a call counts those since the last one, and a
    // bare posts() throws away what came before.
    const auto posts = [&] {
        return std::ranges::count_if(server.TakeRequests(), [](const StandinServer::Request& request) {
            return request.path.ends_with(kRecord);
        });
    };
    const auto held = [&] {
        const auto text = robot.Stored("heldPrizes");
        return text ? Json::Parse(std::get<std::string>(*text)).At("held").Items().size() : 0;
    };
    const auto ledger = [&] { return server.PlayerOf(robot.Sdk().DeviceId()); };
    // Writes the list in the shape the game stores, with a single item. The game has to be down at
    // that point, so that the next launch reads it.
    const auto hold = [&](std::string_view kind, const UserRewardRecordForm& record) {
        Json item = Json::Object({{"id", 1}, {"kind", kind}});
        item.Set("prize", ToJson(record));
        Json items = Json::Array();
        items.Add(std::move(item));
        Json stored = Json::Object({{"last", 1}});
        stored.Set("held", std::move(items));
        robot.Store("heldPrizes", stored.Dump());
    };

    struct Kind {
        std::string_view name;
        // Differs between the kinds, since the server remembers across the whole test which ids it
        // has counted.
        int requestId;
        std::function<UserRewardRecordForm(int requestId, bool inRange)> record;
        std::function<Decimal()> game, server;
    };
    const Kind kinds[] = {
        {"redPacket", 7,
         [](int id, bool inRange) {
             return UserRewardRecordForm{
                 .redPacketMoney = inRange ? 0.5f : 2e6f, .multipleTimes = 1, .requestId = id};
         },
         [] { return Decimal::Parse(TwoDecimals(Player().Mony())).value(); },
         [&] { return ledger().rewards.redPacketMoney; }},
        {"piecesRecord", 8,
         [](int id, bool inRange) {
             return UserRewardRecordForm{
                 .phoneFragment = inRange ? 2 : 2'000'000, .multipleTimes = 1, .requestId = id};
         },
         [] { return Decimal(PhoneModuieData::Instance().AllphoneFragment()); },
         [&] { return Decimal(ledger().rewards.phoneFragment); }},
    };
    // No server is expected to listen here, so the connection itself fails.
    const std::string deadServer = "http://127.0.0.1:1";
    const struct {
        std::string_view why;
        std::function<void()> misbehave;
        // True where the record has to survive the first launch. Redirects, pages that are not
        // JSON, 408, 425, 429 and the 500s settle nothing about the record, whereas 400, 404 and
        // an error code do. Rows with false have to stay ahead of the others: they expect the
        // ledger to hold no such id, and a row with true leaves it there.
        bool sentAgain;
        // Both describe the stored record, not the reply. One with an amount out of range or an id
        // of 0 is no longer held after the first launch.
        bool inRange = true, withId = true;
    } cases[] = {
        {"no request id", [] {}, false, true, false},
        {"an amount out of range", [] {}, false, false},
        {"an error code", [&] { server.Fail(kRecord); }, false},
        {"no request ids in the reply",
         [&] { server.AnswerWith(kRecord, Json::Parse(R"({"redPacketMoney": 9, "phoneFragment": 9})")); },
         false},
        {"a status of 400", [&] { server.AnswerStatus(kRecord, 400); }, false},
        {"a status of 404", [&] { server.AnswerStatus(kRecord, 404); }, false},
        {"a portal's redirect", [&] { server.AnswerPortal(kRecord, 302); }, true},
        {"a redirect without a page", [&] { server.AnswerStatus(kRecord, 307); }, true},
        {"a portal's page", [&] { server.AnswerPortal(kRecord, 200); }, true},
        {"a body that is not JSON", [&] { server.AnswerGarbage(kRecord); }, true},
        {"a status of 408", [&] { server.AnswerStatus(kRecord, 408); }, true},
        {"a status of 425", [&] { server.AnswerStatus(kRecord, 425); }, true},
        {"a status of 429", [&] { server.AnswerStatus(kRecord, 429); }, true},
        {"a status of 500", [&] { server.AnswerStatus(kRecord, 500); }, true},
        {"a status of 503", [&] { server.Refuse(kRecord); }, true},
        {"a time-out", [&] { server.Stall(kRecord); }, true},
        {"no connection", [&] { robot.Configure(kServerUrl, deadServer); }, true},
    };
    for (const Kind& kind : kinds) {
        for (const auto& [why, misbehave, sentAgain, inRange, withId] : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", kind.name, why));
            robot.Quit();
            hold(kind.name, kind.record(withId ? kind.requestId : 0, inRange));
            misbehave();
            posts();
            AwaitFirstScreen();
            // Read once the launch has loaded the balance, so that the comparison after the wait
            // shows what the held record changed.
            const Decimal before = kind.game();
            robot.Wait(11);
            EXPECT_EQ(held(), sentAgain ? 1u : 0u);
            EXPECT_EQ(kind.game(), before) << "nothing is taken before the server has";
            server.Serve();
            robot.Configure(kServerUrl, server.Url());
            // Forgets the posts of the first launch, so that the next count is the second launch's
            // alone.
            posts();

            Relaunch();
            AwaitFirstScreen();
            robot.Wait(1);
            EXPECT_EQ(posts(), sentAgain ? 1 : 0) << "at the next launch";
            EXPECT_EQ(held(), 0u);
            // The same id comes back in row after row, and the ledger still lists it once.
            EXPECT_EQ(std::ranges::count(ledger().rewardRequests, kind.requestId), sentAgain ? 1 : 0);
            if (sentAgain) EXPECT_EQ(kind.game(), kind.server()) << "the server's figure holds";
            robot.Quit();
            // Follows the quit, so that no running game can write the list back.
            robot.Store("heldPrizes", std::nullopt);
        }
        EXPECT_EQ(kind.server(), kind.game());
        EXPECT_GT(kind.server(), Decimal()) << "a record sent again is counted once";
    }
}

}  // namespace
}  // namespace pw
