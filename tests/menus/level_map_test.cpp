/*
 * Checks the level map on the home screen: its page and reward rules, the road its nodes lie on,
 * and the walk of the car from the last level reached to the one before the level to play. The
 * fixture measures nodes and car in the same still frame, so scrolling moves both alike. A walk
 * counts as ended when the stored level changes, and rewards passed on the way are looked up in
 * the store, where they must appear once even if the walk is cut short.
 */
#include "menus/home/home_screen.h"
#include "menus/map/landscape/map_stroke.h"
#include "menus/map/level_node.h"
#include "menus/map/map_page.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kChest = UIFormName::NewSupplyBoxForm;
// Seconds to let pass after opening before positions on the map are read.
constexpr double kGathered = 0.3;

// A page holds 16 levels, and one page is added to those needed: 17 levels fill two and get three,
// 1000 fill 63 and get 64.
TEST(MapRules, HasAPageBeyondTheLevelsOwn) {
    for (const auto& [level, pages] : {std::pair{1, 2}, {16, 2}, {17, 3}, {1000, 64}})
        EXPECT_EQ(MapPageCount(level), pages) << level;
}

TEST(MapRules, RewardsRepeatEveryThreeLevels) {
    std::string rewards;
    // The reward type picks a letter: nothing, a chest or a ticket. From level 5 on the pattern is
    // nothing, chest, ticket; level 3 breaks it with a ticket where a chest would be due.
    for (int level = 1; level <= 13; ++level)
        rewards += "-CT"[static_cast<int>(LevelItemCtrl::GetRewardType(level))];
    EXPECT_EQ(rewards, "--TT-CT-CT-CT");
}

class LevelMap : public HomeTest {
protected:
    Node& Widget(std::string_view path) { return robot.Require(Robot::Join(kHome, path)); }
    Node& Nodes() { return Widget("BG/ScrollView/Viewport/Content/levelRoot"); }
    // Children lie in level order from zero, so level 1 is child 0.
    Node& NodeOf(int level) { return Nodes().ChildAt(level - 1); }
    bool Shows(int level, std::string_view part) { return NodeOf(level).Child(part)->Active(); }

    /// In canvas units from the screen's centre.
    Vec2 OnScreen(const Node& node) { return Vec2(Widget("BG").ToLocal(node.Position())); }
    Vec2 Car() { return OnScreen(Widget("BG/Car")); }
    bool CarIsOn(int level) { return glm::distance(Car(), OnScreen(NodeOf(level))) < 1; }

    // The level is stored when the walk is over, and the car must then really stand on that node.
    // False also means that the walk never got there in the time allowed.
    bool WalkEndsOn(int level) {
        return robot.RunUntil([&] { return StoredInt("mainPlayLevel") == level; }) && CarIsOn(level);
    }
    bool TicketFlies() {
        return robot.RunUntil([&] { return robot.Sees(kHome, "BG/PhonotButton/FlyPhone"); });
    }
};

TEST_F(LevelMap, NodesRiseEvenlyAlongOneRoadAndShowTheirState) {
    robot.Store("LevelItemRewardGet-15", 1);
    OpenHome(17, 16);
    robot.Wait(kGathered);
    ASSERT_EQ(Nodes().ChildCount(), 48);
    const auto strokes = Widget("BG/ScrollView/Viewport").GetAllInTree<MapStroke>();
    // The distance is negative inside a stroke, so a point passes when it lies more than 20 units
    // within the edge of some stroke named "Road".
    const auto isOnRoad = [&](Vec3 point) {
        return std::ranges::any_of(strokes, [&](const Ref<MapStroke>& stroke) {
            const Node& road = stroke->GetNode();
            return road.Name() == "Road" && stroke->DistanceTo(Vec2(road.ToLocal(point))) < -20;
        });
    };
    for (int level = 2; level <= 48; ++level) {
        SCOPED_TRACE(level);
        Node &from = NodeOf(level - 1), &to = NodeOf(level);
        const Vec2 step = OnScreen(to) - OnScreen(from);
        EXPECT_NEAR(step.y, 128, 0.1);
        for (const float part : {0.25f, 0.5f, 0.75f})
            EXPECT_TRUE(isOnRoad(glm::mix(from.Position(), to.Position(), part)));
        // The car's right must point to the same side as the step to the next node; a product of
        // opposite signs would mean that it faces backwards.
        to.Get<LevelItemCtrl>()->RotationCar(Widget("BG/Car"));
        EXPECT_GT(Widget("BG/Car").Right().x * step.x, 0) << "the car drives backwards";
        EXPECT_EQ(Shows(level, "Bg/yikai"), level < 17);
        EXPECT_EQ(Shows(level, "Bg/dangqian"), level == 17);
        EXPECT_EQ(Shows(level, "Bg/weikai"), level > 17);
    }
    EXPECT_EQ(robot.Text(kHome, "BG/ScrollView/Viewport/Content/levelRoot/#32/Text"), "33");
    // Levels 15 and 18 both carry a chest. The first was stored as taken before opening, so its
    // picture is hidden.
    EXPECT_FALSE(Shows(15, "Bg/RewardGold"));
    EXPECT_TRUE(Shows(18, "Bg/RewardGold"));
}

TEST_F(LevelMap, TheFirstWalkEarnsATicketAndPointsAtThePhone) {
    OpenHome(4, 0);
    robot.Wait(2);
    EXPECT_TRUE(CarIsOn(1));
    const float height = Car().y;
    // During the walk the other buttons do not react.
    robot.Tap(kHome, "BG/CarDepotBtn");
    EXPECT_FALSE(robot.Sees(UIFormName::CarDepotForm));
    ASSERT_TRUE(WalkEndsOn(3));
    // The map scrolls along under the car, which therefore keeps its height on the screen.
    EXPECT_NEAR(Car().y, height, 1);
    // The ticket is not counted at the walk's end but a little later, by the time the mask
    // appears. The phone button is then the one thing that can be tapped.
    EXPECT_EQ(StoredInt("LotteryNumber"), 0);

    robot.Until(Robot::Join(kHome, "BG/Mask"));
    EXPECT_EQ(StoredInt("LotteryNumber"), 1);
    EXPECT_EQ(StoredInt("LevelItemRewardGet-3"), 1);
    EXPECT_EQ(robot.Targets().size(), 1u);
    robot.Tap(kHome, "BG/PhonotButton");
    EXPECT_FALSE(robot.Sees(kHome, "BG/Mask"));
    EXPECT_TRUE(robot.Sees(UIPathName::PhoneUIFrom));
}

TEST_F(LevelMap, TheCarRestsWhenNothingWasPassed) {
    for (const auto& [level, reached, node] : {std::tuple{2, 0, 1}, {9, 8, 8}}) {
        OpenHome(level, reached);
        robot.Wait(3);
        EXPECT_TRUE(CarIsOn(node)) << level;
        EXPECT_EQ(StoredInt("mainPlayLevel"), reached);
    }
    // The car rests 500 units above the lower edge of a canvas 1334 high; from the centre that is
    // 500 - 667 = -167.
    EXPECT_NEAR(Car().y, 500 - 1334 / 2, 1);
}

TEST_F(LevelMap, APositionBeyondTheMapIsPutRight) {
    OpenHome(6, 500);
    robot.Wait(kGathered);
    EXPECT_TRUE(WalkEndsOn(5));
}

TEST_F(LevelMap, TheWalkWaitsForAChest) {
    // The way from 5 to 7 passes the chest at 6, which is stored as taken once it opens, and ends
    // at the ticket on 7.
    OpenHome(8, 5);
    robot.Until(kChest);
    EXPECT_EQ(StoredInt("LevelItemRewardGet-6"), 1);
    robot.Wait(3);
    EXPECT_TRUE(CarIsOn(6));
    CloseForm(kChest);
    ASSERT_TRUE(WalkEndsOn(7));
    robot.Wait(2);
    EXPECT_EQ(StoredInt("LotteryNumber"), 1);
    EXPECT_FALSE(robot.Sees(kHome, "BG/Mask"));
}

TEST_F(LevelMap, ATicketInTheAirIsPaidOnceThoughTheWalkIsAbandoned) {
    OpenHome(6, 3);
    ASSERT_TRUE(TicketFlies());
    CloseForm(kHome);
    robot.Wait(3);
    EXPECT_EQ(StoredInt("LotteryNumber"), 1);
    // The walk was not finished, so the old position stays. The next opening walks past level 4
    // again, and its stored reward keeps the ticket from being paid a second time.
    EXPECT_EQ(StoredInt("mainPlayLevel"), 3);

    robot.Open(kHome);
    ASSERT_TRUE(WalkEndsOn(5));
    EXPECT_EQ(StoredInt("LotteryNumber"), 1);
}

TEST_F(LevelMap, ATicketInTheAirSurvivesAQuit) {
    OpenHome(5, 3);
    ASSERT_TRUE(TicketFlies());
    robot.Quit();
    EXPECT_EQ(StoredInt("LotteryNumber"), 1);
}

TEST_F(LevelMap, NoChestOpensBehindTheCurtain) {
    OpenHome(7, 5);
    robot.Wait(3.9);  // the car would arrive in 0.4 s
    Player().SetStrength(5);
    robot.Tap(kHome, "BG/PlayBtn");
    robot.Until(UIFormName::GamePlayForm);
    EXPECT_FALSE(robot.Sees(kChest));
    // Still unclaimed, so the chest is not lost by leaving before the car arrives.
    EXPECT_EQ(StoredInt("LevelItemRewardGet-6"), 0);
}

TEST_F(LevelMap, TheCarStaysOnTheRoadWhenTheMapIsScrolledToItsTop) {
    OpenHome(12, 10);
    robot.Wait(kGathered);
    const float height = Car().y;
    robot.Drag({375, 200}, {375, 1100}, 0.1);
    robot.Wait(1.5);
    // The map glides on after the finger lifts, well beyond the 900 units of the drag. The car
    // must follow its node there and still finish the walk.
    EXPECT_LT(Car().y, height - 2000);
    EXPECT_TRUE(CarIsOn(10));
    EXPECT_TRUE(WalkEndsOn(11));
}

TEST_F(LevelMap, OnlyPagesInSightHaveALandscape) {
    OpenHome(200, 199);
    robot.Wait(kGathered);
    // Level 200 makes 14 pages, yet one or two landscapes exist, depending on how many pages the
    // view touches.
    int landscapes = 0;
    for (const auto& page : Widget("BG/ScrollView/Viewport").GetAllInTree<levelBgItem>())
        landscapes += page->Child("Landscape")->ChildCount();
    EXPECT_THAT(landscapes, testing::AnyOf(1, 2));
    EXPECT_TRUE(CarIsOn(199));
}

TEST_F(LevelMap, TheGoldBurstPaysWhenItsLastCoinLands) {
    OpenHome(6, 5);
    robot.Wait(kGathered);
    NodeOf(5).Get<LevelItemCtrl>()->GoldFly(GetForm<NewMainFormCtrl>(kHome));
    // The coins are still in the air here; the 30 gold arrive together between 1.9 and 2.7 s.
    robot.Wait(1.9);
    EXPECT_EQ(Player().GoldNumber(), 0);
    robot.Wait(0.8);
    EXPECT_EQ(robot.Text(kHome, "BG/GoldRoot/bg/GoldText"), "30");
    EXPECT_EQ(StoredInt("LevelItemRewardGet-5"), 1);
}

}  // namespace
}  // namespace pw
