/*
 * Drives the cash-out state against a fake server and a simulated clock. A test sets what the
 * server will answer, asks for user data, runs frames until the callbacks have been called, and
 * then reads the values back from the state or from the stored preferences. The daily counters
 * depend on three inputs together: the clock, the network time once it is known, and the time zone
 * in the last reply. Events and requests are counted as well, so that a second fetch, offer or
 * upload would show even where the stored values agree.
 */
#include "state/cashout/cash_out_data.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "state/calendar/net_time.h"
#include "state/cashout/daily_task_upload.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/base_sdk.h"
#include "state/state_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class CashOutState : public StateTest {
protected:
    static CashOutData& Data() { return CashOutData::Instance(); }

    // The answer has to be set before the fetch is started. The result is the flag that the fetch
    // hands to its callback.
    bool Fetch(std::string_view userData) {
        server->AnswerWith("userData", Json::Parse(userData));
        return Answer<bool>([](auto done) { Data().GetCashoutUserData(done); });
    }

    // The first use of the instance sets it to asking for the time, and the frames let the reply
    // arrive. Until then a completed task has no date to be counted under.
    void LearnTheTime() {
        NetTime::Instance();
        RunFrames(5);
    }
};

TEST_F(CashOutState, CallersShareOneFetchEvenWhenOneOfThemThrows) {
    std::vector<std::string> heard;
    const auto caller = [&](const char* name) { return [&heard, name](bool) { heard.push_back(name); }; };
    Data().GetCashoutUserData(caller("first"));
    // This callback asks again while replies are being handed out, then throws. The nested
    // question starts no second request, and its callback waits for the next fetch: "again" is
    // heard only after the call further down. The throw is reported as a fault and does not keep
    // "last" from its answer.
    Data().GetCashoutUserData([&](bool) {
        Data().GetCashoutUserData(caller("again"));
        throw std::runtime_error("broken screen");
    });
    Data().GetCashoutUserData(caller("last"));
    RunFrames(10);
    ExpectFault("broken screen");
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_EQ(server->TakeRequests().size(), 1u);

    Data().GetCashoutUserData();
    RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("first", "last", "again"));
}

TEST_F(CashOutState, AFetchIsInFlightWhileItsRequestIsMade) {
    // What the request is made from may ask for user data too.
    std::vector<bool> heard;
    bool askedAgain = false;
    // The time zone is read while the request is being put together, so this stub asks for user
    // data at a moment when nothing has been sent yet.
    Java::Define(RizadUdevEza::mAndroid, "getTimeZone", [&](const JavaArgs&) {
        // The exchange lets only the first call ask, so the stub cannot nest without end if a
        // nested question ever began a request of its own.
        if (!std::exchange(askedAgain, true))
            Data().GetCashoutUserData([&](bool ok) { heard.push_back(ok); });
        return JavaValue("Asia/Tokyo");
    });
    Data().GetCashoutUserData([&](bool ok) { heard.push_back(ok); });
    RunFrames(10);
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(server->TakeRequests().size(), 1u);
    EXPECT_THAT(heard, ElementsAre(true, true));
}

TEST_F(CashOutState, UserDataIsStoredAndOutlastsARestart) {
    // True before any reply has come; a balance of 12.5 with an rl of 20 turns it false.
    EXPECT_TRUE(Data().isRL());
    EXPECT_TRUE(Fetch(R"({"balance":12.5,"rl":20,"currency":"€","newUser":true,"timeZone":"Asia/Tokyo",
                          "payType":"VISA","payAccount":"4111","payName":"Ada"})"));
    EXPECT_EQ(Data().TimeZoneId(), "Asia/Tokyo");
    // What is read below has to come from storage, the time zone apart, which is checked before
    // the restart.
    Restart();
    EXPECT_EQ(Data().Bonus(), 12.5_dec);
    EXPECT_EQ(Data().CurrencySymbol(), "€");
    EXPECT_FALSE(Data().isRL());
    EXPECT_TRUE(Data().EverGotUserData() && Data().IsNewCashoutUser());
    // The preference keys are the payType as sent, followed by "Account" or "Name".
    EXPECT_EQ(Preferences::GetString("VISAAccount"), "4111");
    EXPECT_EQ(Preferences::GetString("VISAName"), "Ada");

    // Neither a payType in other letter case nor a null account replaces the stored 4111, and both
    // fetches still count as successful.
    EXPECT_TRUE(Fetch(R"({"payType":"visa","payAccount":"other"})"));
    EXPECT_TRUE(Fetch(R"({"payType":"VISA","payAccount":null})"));
    EXPECT_EQ(Data().GetCashoutAccount(PayType::VISA), "4111");
}

TEST_F(CashOutState, AppsAreOfferedAfterAWithdrawalWhileTheSwitchIsOn) {
    const struct {
        const char* remote;
        bool withdrew;
        // A running total over all rows and not the offers of one row: the third row raises it to
        // 2, and the last two leave it there.
        int offers;
    } fetches[] = {
        {"on", false, 0}, {"on", true, 1}, {"", true, 2}, {"Not_Configured", true, 2}, {"maybe", true, 2}};

    // The references stay bound to live counters, so the loop sees each new event without asking
    // for them again.
    const int& entrances = Count("ShowAppRecommendEntrance");
    const int& redDots = Count("CheckShowAppRecommendEntranceRedDot");
    for (const auto& [remote, withdrew, offers] : fetches) {
        sdk->SetRemoteValue("app_recommend_switch", remote);
        Fetch(fmt::format(R"({{"successWithdrawal":{}}})", withdrew));
        EXPECT_EQ(entrances, offers) << remote;
        EXPECT_EQ(redDots, offers) << remote;
    }
}

TEST_F(CashOutState, ChestAdvertisementsAreCountedByTheUtcDay) {
    WallClock::Simulate(*ParseIsoDate("2026-03-01T23:59:00Z"));
    Data().SetShowChestAdTimes(Data().ShowChestAdTimes() + 3);
    // 59 seconds lead to 23:59:59, still the same day; two more reach 00:00:01 on 2 March, and the
    // count reads 0.
    WallClock::Shift(59);
    EXPECT_EQ(Data().ShowChestAdTimes(), 3);
    WallClock::Shift(2);
    EXPECT_EQ(Data().ShowChestAdTimes(), 0);
}

TEST_F(CashOutState, DailyTasksCountOnceADayInThePlayersZone) {
    // Tokyo is nine hours ahead of UTC, so it is 23:59 there, one minute before its date changes.
    WallClock::Simulate(*ParseIsoDate("2026-03-01T14:59:00Z"));
    const int& uploads = Count("UploadDailyTaskCompleted");
    // Without a network time the flag is kept but no day is counted, and it is false again once
    // the time is known.
    Data().SetDailyTasksCompletedToday(true);
    EXPECT_TRUE(Data().DailyTasksCompletedToday()) << "while the time is unknown";
    EXPECT_EQ(Data().DailyTasksCompletedDays(), 0);

    LearnTheTime();
    EXPECT_FALSE(Data().DailyTasksCompletedToday());
    // The flag in the reply does not stand in the way of counting: the 4 days sent become 5 with
    // the completion below.
    Fetch(R"({"timeZone":"Asia/Tokyo","dailyTasksCompletedToday":true,"dailyTasksCompletedDays":4})");
    Data().SetDailyTasksCompletedToday(true);
    EXPECT_EQ(Data().DailyTasksCompletedDays(), 5);
    EXPECT_EQ(uploads, 1);

    RunSeconds(60, kLongFrame);
    EXPECT_FALSE(Data().DailyTasksCompletedToday()) << "Tokyo is past midnight";
    Data().SetDailyTasksCompletedToday(true);
    EXPECT_EQ(Data().DailyTasksCompletedDays(), 6);

    // Back to 1 March, and on to 2 March again.
    for (const char* zone : {"Pacific/Pago_Pago", "Asia/Tokyo"}) {
        // Pago Pago is still on 1 March while the last completion is dated 2 March. A completion
        // dated later than today counts as today's, so neither the false in the reply nor another
        // completion moves the 6.
        Fetch(fmt::format(
            R"({{"timeZone":"{}","dailyTasksCompletedToday":false,"dailyTasksCompletedDays":6}})", zone));
        EXPECT_TRUE(Data().DailyTasksCompletedToday()) << zone;
        Data().SetDailyTasksCompletedToday(true);
        EXPECT_EQ(Data().DailyTasksCompletedDays(), 6) << zone;
    }
    // One upload for each day counted, at 5 and at 6; the completion before the time was known and
    // the two repeats sent none.
    EXPECT_EQ(uploads, 2);
}

TEST_F(CashOutState, DailyTasksDoneWithAClockFarAheadCostAtMostTwoDays) {
    WallClock::Simulate(*ParseIsoDate("2026-03-01T09:00:00Z"));
    LearnTheTime();
    Fetch(R"({"timeZone":"UTC","dailyTasksCompletedToday":false,"dailyTasksCompletedDays":4})");
    const Stored<std::string> done{CashOutPPKey::DailyTasksLastCompletedDate};
    done.Set("2027-03-01");  // as a clock a year ahead left it
    // Reading the flag also mends the stored date. The latest date kept is two days after today's,
    // so with 1 March as today the year ahead shrinks to 3 March, while 2 March is left alone
    // below.
    EXPECT_TRUE(Data().DailyTasksCompletedToday());
    EXPECT_EQ(done.Get(), "2026-03-03");
    done.Set("2026-03-02");
    EXPECT_TRUE(Data().DailyTasksCompletedToday());
    EXPECT_EQ(done.Get(), "2026-03-02") << "a date that a zone can show stays";
}

TEST_F(CashOutState, TheUploadOfTasksIsRetriedEveryThirtySecondsUntilItSucceeds) {
    Node::Create("Uploader")->Add<CashOutTask>();
    LearnTheTime();
    server->Fail("dailyTasks");
    Data().SetDailyTasksCompletedToday(true);
    // The first try comes at once and the next after 30 and 60 seconds, which makes three within
    // 70.
    RunSeconds(70, kLongFrame);
    EXPECT_EQ(server->TakeRequests().size(), 3u);

    server->Serve();
    // The try due at about 90 seconds succeeds, and the rest of the 100 seconds must bring no
    // further request.
    RunSeconds(100, kLongFrame);
    EXPECT_EQ(server->TakeRequests().size(), 1u);
    EXPECT_EQ(server->PlayerOf(sdk->DeviceId()).tasks.days, 1);
}

TEST_F(CashOutState, ALabelTakesItsTextInThePlayersLanguageOrInEnglish) {
    for (const auto& [language, start] :
         {std::pair{"German", "Netzwerkfehler"}, {"Swahili", "Network error"}}) {
        // The language has to be set before the node is built. Swahili gets the English text.
        PlayerDataManger::Instance().language = language;
        const Ref<Node> node = Build(R"(<Node><Label/><CashOutLocalizationTextById ID="43"/></Node>)");
        RunFrames(1);
        EXPECT_THAT(node->Get<Label>()->Text(), testing::StartsWith(start));
    }
}

}  // namespace
}  // namespace pw
