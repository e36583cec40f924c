#include <fmt/format.h>

#include <atomic>

#include "cashout/entrance_test.h"
#include "engine/net/http_server.h"
#include "engine/net/url_opener.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

using testing::IsEmpty;

constexpr std::string_view kForm = CashOutFormPath::AppRecommendForm;
constexpr std::string_view kTile = "BG/CashEntrances/AppRecommendEntrance/Bg";
constexpr std::string_view kTileDot = "BG/CashEntrances/AppRecommendEntrance/RedDot";

class Apps : public EntranceTest {
protected:
    void WithdrawOnce() {
        EditPlayer([](standin::Player& player) { player.withdrawals.push_back({.coins = 50}); });
        Cash().GetCashoutUserData();
        robot.Wait(0.2);
    }

    void Recommend(const std::vector<AppRecommendItemDTO>& apps) {
        server.AnswerWith("appRecommend", Json::Parse(ToJsonText(AppRecommendDTO{apps})));
    }

    void Open() {
        robot.Open(kForm);
        robot.Wait(0.4);
    }

    void Close() {
        robot.Tap(kForm, "Bg/Top/CloseBtn");
        robot.Wait(0.1);
    }

    static std::string Row(int index, std::string_view part) {
        return fmt::format("{}:Bg/ScrollView/Viewport/Content/#{}/{}", kForm, index, part);
    }
    Sprite Icon(int row) { return robot.Require(Row(row, "Icon")).Get<Image>()->GetSprite(); }
};

TEST_F(Apps, AppearAfterAWithdrawalWithTheirIconsAndLinks) {
    GoHome();
    EXPECT_FALSE(robot.Sees(kHome, kTile));
    WithdrawOnce();
    EXPECT_TRUE(robot.Sees(kHome, kTileDot));
    robot.Tap(kHome, kTile);
    robot.Wait(0.4);
    EXPECT_EQ(robot.Text(Row(1, "Texts/Name")), "Kite Keeper");
    EXPECT_TRUE(
        std::ranges::equal(Icon(1).GetTexture()->Texels(), Texture::Load("Standin/Apps/kite")->Texels()));

    robot.Tap(Row(1, "PlayBtn"));
    EXPECT_EQ(UrlOpener::Take(), Texts{server.Url() + "/apps"});
    EXPECT_EQ(Remarks("click_gameshare_open"), Texts{"Kite Keeper"});

    robot.Tap(kForm, "Bg/Top/HelpBtn");
    robot.Wait(0.3);
    robot.Tap(CashOutFormPath::AppRecommendRulesForm, "Bg/CloseBtn");
    robot.Wait(0.1);
    Close();
    EXPECT_FALSE(robot.Sees(kHome, kTileDot));
    EXPECT_EQ(Cash().Bonus(), server.PlayerOf(robot.Sdk().DeviceId()).balance);

    GoHome();
    EXPECT_TRUE(robot.Sees(kHome, kTile));
    robot.Sdk().SetRemoteValue("app_recommend_switch", "OFF");
    GoHome();
    EXPECT_FALSE(robot.Sees(kHome, kTile));
}

TEST_F(Apps, NewOnesCarryADotForOneShowing) {
    robot.Store("MaxAppRecommendId", 7);
    Recommend({{.id = 5}, {.id = 9}, {.id = 8}});
    GoHome();
    Open();
    for (const int row : {0, 1, 2}) EXPECT_EQ(robot.Sees(Row(row, "Icon/RedDot")), row > 0) << row;
    EXPECT_EQ(StoredInt("MaxAppRecommendId"), 9);
    Close();
    Open();
    for (const int row : {0, 1, 2}) EXPECT_FALSE(robot.Sees(Row(row, "Icon/RedDot"))) << row;
}

TEST_F(Apps, OnlyWebAndStoreLinksOpenAndTextsAreShownAsTheyAre) {
    std::vector<AppRecommendItemDTO> apps;
    for (const char* link : {"market://details?id=a", "file:///bin/sh", "mailto:a@example.com", "$(id)"})
        apps.push_back({.app_name = "<b>{0}</b>", .app_desc = std::string(50'000, 'W'), .click_url = link});
    Recommend(apps);
    GoHome();
    Open();
    for (const int row : {0, 1, 2, 3}) robot.Tap(Row(row, "PlayBtn"));
    EXPECT_EQ(UrlOpener::Take(), Texts{"market://details?id=a"});
    EXPECT_EQ(robot.Text(Row(0, "Texts/Name")), "<b>{0}</b>");
    EXPECT_THAT(robot.TakeFaults(), IsEmpty());
}

TEST_F(Apps, IconsAreBoundedAndOnlyGoodOnesAreKept) {
    GoHome();
    const std::string good = Texture::Create(600, 300)->EncodePng();
    const std::map<std::string, std::string> files = {{"/good", good},
                                                      {"/wide", Texture::Create(1025, 1)->EncodePng()},
                                                      {"/heavy", good + std::string(3 << 20, 'x')},
                                                      {"/text", "no picture"}};
    std::atomic<int> downloads = 0;
    HttpServer site([&](const HttpServer::Request& request) {
        ++downloads;
        return files.contains(request.path) ? HttpReply{.status = 200, .body = files.at(request.path)}
                                            : HttpReply{.status = 404, .body = good};
    });
    std::vector<AppRecommendItemDTO> apps;
    for (const char* path : {"/good", "/wide", "/heavy", "/text", "/missing"})
        apps.push_back({.id = static_cast<int>(apps.size()), .icon_url = site.Url() + path});
    apps.push_back({.id = 5, .icon_url = site.Url().substr(std::size("http://") - 1) + "/good"});
    Recommend(apps);

    Open();
    EXPECT_EQ(Icon(0).Size(), Vec2(150, 75));
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Icon(row).ShortName(), "apps") << row;
    EXPECT_EQ(downloads.exchange(0), 5);
    Close();
    Open();
    EXPECT_EQ(Icon(0).Size(), Vec2(150, 75));
    EXPECT_EQ(downloads, 4);
}

TEST_F(Apps, TheFormCanBeLeftWhenTheListFailsOrIsLate) {
    GoHome();
    server.Fail("appRecommend");
    Open();
    EXPECT_TRUE(robot.Sees(kForm, "Bg/Empty"));
    Close();

    server.Hold("appRecommend");
    Open();
    ASSERT_TRUE(robot.RunUntil([&] { return !robot.Sees(CashOutFormPath::NetLoading); }));
    Close();
    server.Serve();
    robot.Wait(0.2);
    EXPECT_EQ(StoredInt("MaxAppRecommendId"), 0) << "the player has not seen them";
}

}  // namespace
}  // namespace pw
