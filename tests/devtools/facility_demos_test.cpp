/*
 * Checks the orc animation demo, the request panel and the reading of story records. For the
 * panel, a local HTTP server plays both the account server and the story server, and records the
 * query of each request. A test presses a button by its row, lets some frames pass and compares
 * the queries that arrived. The record test parses a fixed reply without any server.
 */
#include <mutex>

#include "devtools/demos/orc_demo.h"
#include "devtools/demos/story_server_panel.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/net/http_server.h"
#include "engine/platform/input.h"
#include "state/story/user_data_manager.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

using OrcDemo = EngineTest;

TEST_F(OrcDemo, RunsOnAKeyAndReturnsFromAnAttack) {
    const Ref<Node> orc = Templates::Instantiate("Samples/StateMachine")->Child("Orc");
    const auto state = [&] { return orc->Get<Animator>()->Number("StateIndex"); };
    Input::PostKeyStroke(Key{'a'});
    RunFrames(1);
    EXPECT_EQ(state(), 4);
    // The lean is blended in over time, so the pose is read after some frames and not together
    // with the state.
    RunFrames(20);
    EXPECT_NEAR(orc->Child("Hips")->LocalEuler().x, 12, 0.1) << "it leans into its run";

    orc->Get<OrcCtrl>()->ChangeState(OrcCtrl::kSlots + OrcCtrl::kAttack);
    // The attack lasts through four frames of a quarter second, and the next frame falls back to
    // state 1.
    RunFrames(4, 0.25);
    EXPECT_EQ(state(), 5);
    RunFrames(1);
    EXPECT_EQ(state(), 1);
}

class StoryServer : public GameTest {
protected:
    using Query = std::map<std::string, std::string>;

    HttpReply Answer(const HttpServer::Request& request) {
        // Requests are answered while the test thread runs, so both sides take the lock before
        // they touch the queries.
        const std::lock_guard lock(mutex);
        queries.push_back(request.query);
        std::string message = R"({"Ids": [3, 4], "Link": "a&b=c"})";
        // The login reply names this same server by its own port, so the requests that follow the
        // login come back here. The user number is above 4294967295 and would not survive in 32
        // bits.
        if (request.path == "/account")
            message =
                R"({"UserId": 5000000000, "Token": "t t", "Due": 9, "Snode": 2, "IP": "127.0.0.1", "Port": )" +
                story.Url().substr(story.Url().rfind(':') + 1) + "}";
        return {.status = 200, .body = R"({"ErrorCode": 0, "Msg": )" + message + "}"};
    }

    std::vector<Query> PressButton(float row) {
        robot.Press({50, 100 * row + 50});
        robot.Release();
        // Leaves time for the request and its reply. The queries are then handed over and emptied,
        // so each press is judged alone.
        robot.RunFrames(4);
        const std::lock_guard lock(mutex);
        return std::exchange(queries, {});
    }

    std::mutex mutex;
    std::vector<Query> queries;
    // Declared after the lock and the list, so the server is destroyed before the two things its
    // handler uses.
    HttpServer story{[this](const HttpServer::Request& request) { return Answer(request); }};
};

TEST_F(StoryServer, ThePanelLogsInSignsInAndSendsEveryRequestEscaped) {
    // The size of the literal counts its closing zero, so it is 7, the length of the full scheme
    // with both slashes, and what remains is host and port.
    robot.Configure(kTestAccountServer, story.Url().substr(std::size("http:/")));
    robot.Configure(kTestAccount, "a");
    robot.Configure(kTestChannel, "");
    const Ref<HttpTest> panel = robot.Open("Debug/HttpTest").Get<HttpTest>();
    robot.RunFrames(2);
    // Before a login the button has nobody to ask for, so nothing is sent.
    EXPECT_TRUE(PressButton(1).empty());

    const std::pair<std::string, std::string> link{"link", "a&b=c"}, book{"bookcid", "1"},
        chapter{"chaptercid", "1"};
    // The order matters: row 8 logs in, row 0 signs in with what the login returned, and the other
    // rows send the link from the sign-in reply. Sent without escaping, that link would arrive
    // split at its ampersand.
    const std::pair<float, Query> presses[] = {
        {8,
         {{"account", "a"},
          {"token", "0cc175b9c0f1b6a831c399e269772661"},
          {"channel", ""},
          {"platform", ""}}},
        {0,
         {{"func", "SigninPlayer"},
          {"account", "5000000000"},
          {"channel", ""},
          {"due", "9"},
          {"token", "t t"},
          {"snode", "2"}}},
        {1, {{"func", "GetBooks"}, link}},
        {2, {{"func", "GetChapters"}, book, link}},
        {3, {{"func", "GetDialogs"}, book, chapter, link}},
        {4, {{"func", "BuyChapter"}, book, chapter, link}},
        {5, {{"func", "BuyDialog"}, book, chapter, {"dialogcid", "1"}, {"index", "1"}, link}},
        {6, {{"func", "AddKey"}, link}},
        {7, {{"func", "PlayerPing"}, link}}};
    for (const auto& [row, query] : presses) EXPECT_EQ(PressButton(row), std::vector{query}) << row;
    EXPECT_THAT(panel->bookInfo.value().Msg.value().Ids, testing::ElementsAre(3, 4));
}

TEST(StoryRecords, NestedRecordsAreReadAndMayBeNull) {
    const auto reply = FromJsonText<decltype(UserDataManager::SceneInfo)>(
        R"({"code": 200, "data": {"packarr": [{"place": "door"}], "firstgift": null, "usermoney": {"love": 7}}})");
    EXPECT_EQ(reply.data.value().packarr.at(0).place, "door");
    // A null record reads as absent, and the fields after it are still read.
    EXPECT_FALSE(reply.data->firstgift);
    EXPECT_EQ(reply.data->usermoney.value().love, 7);
}

}  // namespace
}  // namespace pw
