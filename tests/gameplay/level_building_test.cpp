/*
 * Checks the rules by which levels are built: number of mountains, boxes, distances, turns, moving
 * and pulsing mountains, and when old ones are destroyed. Mountains are numbered from 1. Past the
 * first level layouts vary from build to build, so tests rebuild several times or until a wanted
 * feature turns up, and check rules instead of fixed places.
 */
#include <set>

#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/level/game_manage.h"
#include "gameplay/pickups/midway_pickups.h"
#include "level_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class LevelBuilding : public LevelTest {
protected:
    static int Count() { return static_cast<int>(Data().NowLeveMountainList.size()); }

    static std::vector<int> Boxes() {
        std::vector<int> numbers;
        for (int number = 1; number <= Count(); ++number)
            if (Mountain(number).SupplyBox->Active()) numbers.push_back(number);
        return numbers;
    }

    static void ExpectSoundLink(int from) {
        const MountainCtrl& mountain = Mountain(from);
        const Vec3 step = (PlaceOf(from + 1) - PlaceOf(from)) * Vec3(1, 0, 1);
        // The dot product equals the length just when the next mountain lies straight ahead. One 4
        // ahead and 3 aside would have length 5 against 4.
        const float gap = glm::dot(step, mountain.GetNode().Forward());
        EXPECT_NEAR(glm::length(step), gap, 1e-3f) << "the next mountain lies straight ahead";
        EXPECT_GE(gap + 1e-3f, mountain.TheThreeMountain || from == Count() - 1 ? 3 : 2.5f);
        EXPECT_LE(gap - 1e-3f, 5);
        // The first two links and the last run straight on. A TheThreeMountain elsewhere has to
        // turn, and has a Previous() to compare with, since from is at least 3 there.
        if (from == 1 || from == 2 || from == Count() - 1)
            EXPECT_EQ(mountain.Heading(), 0);
        else if (mountain.TheThreeMountain)
            EXPECT_NE(mountain.Heading(), mountain.Previous()->Heading());
        EXPECT_FALSE(mountain.hadRaffleCard || mountain.isMountainScal);
    }
};

TEST_F(LevelBuilding, TheFirstLevelIsAlwaysTheSameAndItsLastBoxWaitsForTheTutorial) {
    robot.Wait(3.5);
    const Vec3 places[] = {{0, 0, 0}, {0, 0, 3}, {0, 0, 6}, {-3, 0, 6}, {-6, 0, 6}, {-6, 0, 11}};
    ASSERT_EQ(Count(), 6);
    for (int number = 1; number <= 6; ++number) EXPECT_EQ(PlaceOf(number), places[number - 1]);
    EXPECT_THAT(Boxes(), ElementsAre(3));
    EXPECT_TRUE(Mountain(6).Child("Ledge/House")->Active());
}

TEST_F(LevelBuilding, LaterLevelsKeepTheRules) {
    StartAtLevel(2);
    const struct {
        int level;
        std::vector<int> boxes;  // the last mountain has one
    } cases[] = {{2, {5}},         {3, {7}},          {4, {3, 5}},      {9, {6, 11}},
                 {10, {4, 7, 10}}, {15, {6, 11, 16}}, {99, {6, 11, 16}}};
    std::set<MeshPtr> looks;
    for (const auto& [level, boxes] : cases) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(level);
            robot.RunFrames(1);
            Rebuild(level);
            ASSERT_EQ(Count(), boxes.back());
            EXPECT_EQ(Boxes(), boxes);
            for (int from = 1; from < Count(); ++from) ExpectSoundLink(from);
            for (const Ref<Node>& node : Data().SpwanMountainList)
                looks.insert(node->Get<MeshRenderer>()->GetMesh());
        }
    }
    // Seven levels times four rounds give 28 builds, enough for nine different looks to turn up.
    EXPECT_EQ(looks.size(), 9u);
}

TEST_F(LevelBuilding, AMovingMountainShuttlesWithNoPickupsNearIt) {
    StartAtLevel(3);
    RebuildUntil([] { return bool(Data().nowMoveMountain); });
    const int mover = Data().nowMoveMountain->ID;
    // Seven mountains have six gaps. Those from mover - 1, mover and mover + 1 get no holder,
    // which leaves 3; with the mover at 6 there is no gap from 7, which leaves 4.
    EXPECT_EQ(std::ssize(Data().CenterItemList), mover + 1 == Count() ? 4 : 3);
    for (const Ref<CenterItemRoot>& holder : Data().CenterItemList)
        EXPECT_GT(std::abs(holder->LastMountain->Get<MountainCtrl>()->ID - mover), 1);

    // It turns where the centres are 2.1 apart.
    for (const int neighbour : {mover - 1, mover + 1, mover - 1}) {
        const auto gap = [&] { return glm::distance(PlaceOf(mover), PlaceOf(neighbour)); };
        ASSERT_TRUE(robot.RunUntil([&] { return gap() < 2.11f; }));
        robot.Wait(0.4);
        // Having turned round at 2.1, it covers about 0.2 in 0.4 s, half a unit a second.
        EXPECT_NEAR(gap(), 2.3f, 0.04f);
    }
}

TEST_F(LevelBuilding, ALevelCanGoOnFromTheLastOne) {
    StartAtLevel(1);
    const Ref<Node> finish = Mountain(6).GetNode(), kept = Mountain(5).GetNode();
    Data().SetGameLevel(2);
    GameManage::intance()->SpwanNextLevel();
    ASSERT_EQ(Count(), 5);
    // The old finish becomes the car's stop in the new level, so the two levels join.
    EXPECT_EQ(Data().NowCarStopMT, finish);

    // The car is placed by hand, as level 1 was not played through.
    Data().car->SetPosition(PlaceOf(1));
    robot.Wait(2);
    robot.Cross();
    EXPECT_TRUE(kept);
    robot.Cross();
    EXPECT_FALSE(kept);
}

TEST_F(LevelBuilding, TheNextLevelFirstDestroysAllButTheLastThreeMountainsWhereverTheyAre) {
    StartAtLevel(1);
    // Out of the level, where the builder's clearing does not reach them.
    const Ref<Node> aside = Node::Create("Aside");
    // A copy, so that changes to the list do not matter. Of six mountains, indices 0 to 2 must go
    // and 3 to 5 stay.
    const std::vector<Ref<Node>> mountains = Data().SpwanMountainList;
    ASSERT_GT(mountains.size(), 4u);
    for (const Ref<Node>& mountain : mountains) mountain->SetParent(aside);

    CameraCtrl::intance()->GameEndCamera();
    robot.RunFrames(1);
    for (size_t index = 0; index < mountains.size(); ++index)
        EXPECT_EQ(bool(mountains[index]), index + 3 >= mountains.size()) << index;
}

TEST_F(LevelBuilding, AMountainCanPulse) {
    StartAtLevel(3);
    // Repeated to give a pulse ample chance to start; nowScalMountain is read right after and has
    // to be set.
    for (int tries = 0; tries < 100; ++tries) Mountain(1).ScalMountain();
    const Node& node = Data().nowScalMountain->GetNode();
    // The area shows a shrunken side whichever of the two it is: 6 * 8 when small, 8 * 8 when
    // back.
    const auto footprint = [&] { return node.LocalScale().x * node.LocalScale().z; };
    robot.Wait(2.1);
    EXPECT_NEAR(footprint(), 6 * 8, 0.5f);
    robot.Wait(2);
    EXPECT_NEAR(footprint(), 8 * 8, 0.5f);
}

TEST_F(LevelBuilding, TheLongestLevelIsCheapToDraw) {
    StartAtLevel(15);
    robot.Cross();
    EXPECT_LE(robot.Draw(1).drawCalls, 25);
}

}  // namespace
}  // namespace pw
