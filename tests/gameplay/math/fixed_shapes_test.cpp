/*
 * Checks the fixed-point shapes from the bottom up: vectors, then single shapes against each
 * other, then the quadtree that files ids by area, and last the scene that answers for many boxes
 * at once. Small cases have results worked out by hand. The scene is instead compared with a plain
 * loop over its boxes, on shapes drawn from a seeded generator.
 */
#include <gmock/gmock.h>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/maths/random.h"
#include "gameplay/math/fixed/space/block_scene.h"

namespace pw::GameLogic {
namespace {

using testing::ElementsAre;
using V = FixedVector;

// The fixed seed makes a failure repeatable. The helpers draw inside braces, which C++ evaluates
// from left to right, so the order of draws does not depend on the compiler.
class FixedShapes : public testing::Test {
protected:
    void SetUp() override { Random::Seed(7); }
    void TearDown() override { EndRun(); }

    static V AnyPoint() { return {Random::Float(-30, 30), Random::Float(-30, 30)}; }
    static FixedNumber AnySize() { return Random::Float(0.5f, 6); }
    static FixedObb AnyBox() { return {AnyPoint(), Random::Float(-7, 7), AnySize(), AnySize()}; }
    static double Apart(V a, V b) { return std::hypot((a - b).x.ToDouble(), (a - b).y.ToDouble()); }
};

TEST_F(FixedShapes, VectorsMeasureLengthsAndAngles) {
    EXPECT_LT(Apart(V(3, 4).Normalized(), {0.6f, 0.8f}), 1e-4);
    EXPECT_EQ(V::Angle({1, 0}, {0, 1}), 90);
    EXPECT_EQ(V::Angle({2, 0}, {-5, 0}), 180);
    // A vector without length has no direction; the angle is then 90 by convention, not a division
    // by zero.
    EXPECT_EQ(V::Angle(V::Zero, {1, 1}), 90);
}

TEST_F(FixedShapes, ABoxFollowsItsCentreAndTurnsClockwise) {
    FixedObb box({}, 0, 2, 4);
    // Corners run counter-clockwise from the lower left, and callers may depend on that order.
    EXPECT_THAT(box.Corners(), ElementsAre(V(-1, -2), V(1, -2), V(1, 2), V(-1, 2)));
    box.SetCenter({10, 0});
    EXPECT_EQ(box.MinAabbPoint(), V(9, -2));
    // A quarter turn clockwise takes the x axis to (0, -1). The box is now 4 wide and 2 high round
    // (10, 0), so its upper bound is (12, 1).
    box.SetFace(FixedNumber::PI / 2);
    EXPECT_THAT(box.Axes(), ElementsAre(V(0, -1), V(1, 0)));
    EXPECT_EQ(box.MaxAabbPoint(), V(12, 1));
}

TEST_F(FixedShapes, TouchingCountsAndOverlappingBoundsDoNot) {
    const FixedCircle circle{{}, 1};
    const FixedRect square({}, 2, 2);
    // Shapes reaching 1 from their centres touch at a distance of 2. One raw step more must
    // already separate them, so no tolerance may creep into these comparisons.
    for (const FixedNumber gap : {FixedNumber::Zero, FixedNumber::Precision()}) {
        const V beside(2 + gap, 0);
        EXPECT_EQ(circle.IsIntersectCircle({beside, 1}), gap == 0);
        EXPECT_EQ(square.IsIntersectCircle({beside, 1}), gap == 0);
        EXPECT_EQ(square.IsIntersectRect({beside, 2, 2}), gap == 0);
        EXPECT_EQ(square.IsIntersectObb({beside, 0, 2, 2}), gap == 0);
    }
    // The bounds overlap, but along the diagonal the turned box begins at 2.83 - 1 = 1.83 and the
    // square's corner ends at 1.41.
    EXPECT_FALSE(square.IsIntersectObb({{2, 2}, FixedNumber::PI / 4, 2, 2}));
    // The corner (1, 1) is 1.06 from the centre, just over the radius, although the bounds
    // overlap.
    EXPECT_FALSE(square.IsIntersectCircle({{1.75f, 1.75f}, 1}));
    // Turned clockwise, the plank lies along the line x = y and reaches 5 each way, so it meets
    // (3, 3) and misses (-3, 3).
    const FixedObb plank({}, FixedNumber::PI / 4, 1, 10);
    EXPECT_TRUE(plank.IsIntersectCircle({{3, 3}, 1}));
    EXPECT_FALSE(plank.IsIntersectCircle({{-3, 3}, 1}));
}

TEST_F(FixedShapes, RandomPointsFillTheirCircle) {
    double farthest = 0;
    for (int i = 0; i < 300; ++i)
        farthest = std::max(farthest, Apart(FixedCircle{{7, -2}, 3}.GetRandomPosInside(), {7, -2}));
    // The band from 2.899 to 3.001 says two things: no point leaves the circle, and some come
    // close to its rim.
    EXPECT_NEAR(farthest, 2.95, 0.051);
}

TEST_F(FixedShapes, TheTreeFilesIdsUnderTheLeavesTheyTouch) {
    FixedQuadTreeNode tree(0, {{}, 16, 16});
    tree.AddBlock(1, {{}, 0, 1, 1});
    tree.AddEntity(2, {{-7, 7}, 0.5f});
    FixedQuadTreeNode::Ids none, both, entities;
    // The tree compares leaves, not shapes. These answers fit leaves 2 wide: x = 2.5 lies one leaf
    // beyond the block, while the circle round (-1.75, 1.75) shares a leaf with it and finds it
    // without touching it.
    tree.QueryBlock(FixedRect({3, 1}, 1, 1), none);
    tree.QueryEntities(FixedCircle{{}, 3}, none);
    tree.QueryBlock(FixedCircle{{-1.75f, 1.75f}, 0.1f}, both);
    tree.QueryEntities(FixedObb({-6, 6}, 0, 1, 1), both);
    // Blocks and entities are cleared separately, so entity 2 must outlive this call.
    tree.ClearBlocks();
    tree.QueryBlock(FixedRect({}, 16, 16), none);
    tree.QueryEntities(FixedCircle{{}, 16}, entities);
    tree.ClearEntities();
    tree.QueryEntities(FixedCircle{{}, 16}, none);
    EXPECT_THAT(none, ElementsAre());
    EXPECT_THAT(both, ElementsAre(1, 2));
    EXPECT_THAT(entities, ElementsAre(2));
}

TEST_F(FixedShapes, ASceneAnswersAsBruteForceDoes) {
    std::vector<FixedSceneBlock> blocks;
    for (uint32_t id = 0; id < 40; ++id) blocks.push_back({id, AnyBox()});
    FixedPhysSceneBlock scene;
    // A scene that has not been given blocks answers no.
    EXPECT_FALSE(scene.IsIntersectBlocks({{}, 9, 9}));
    scene.Init(blocks);

    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        const FixedNumber side = AnySize();
        const FixedRect rect(AnyPoint(), side, side);
        bool meets = false, covers = false;
        for (const FixedSceneBlock& block : blocks) {
            meets |= block.obb.IsIntersectRect(rect);
            // The centre counts as covered when a circle of a fifth of the side touches a block:
            // for a side of 5, a radius of 1.
            covers |= block.obb.IsIntersectCircle({rect.Center(), side * 0.2f});
        }
        EXPECT_EQ(scene.IsIntersectBlocks(rect), meets);
        EXPECT_EQ(scene.IsContainRectCenter(rect), covers);
        hits += meets;
    }
    // Guards the comparison itself, which would prove little if nearly all squares hit or nearly
    // all missed.
    EXPECT_TRUE(hits > 100 && hits < 900) << hits;

    // Id 3 is already taken. Init must throw and keep the earlier blocks, which the last query
    // finds.
    blocks.push_back({3, AnyBox()});
    EXPECT_THROW(scene.Init(blocks), std::invalid_argument);
    EXPECT_TRUE(scene.IsIntersectBlocks({blocks[0].obb.Center(), 1, 1}));
}

TEST_F(FixedShapes, ACircleSlidesAlongWhatItRunsInto) {
    const FixedObb box({10, 0}, FixedNumber::PI / 2, 2, 4);  // 4 wide and 2 high
    const struct {
        // The box spans x 8 to 12 and y -1 to 1. In the first case the circle is stopped at y = 1
        // + 1 = 2 and keeps its sideways motion, ending at (11, 2).
        V from, motion, ends;
    } cases[] = {{{10, 3}, {1, -3}, {11, 2}},
                 {{10, -3}, {1, 3}, {11, -2}},
                 {{15, 0}, {-4, 1}, {13, 1}},
                 {{5, 0}, {4, -1}, {7, -1}},
                 {{15, 5}, {-4, -4}, {11, 1}}};
    for (const auto& [from, motion, ends] : cases)
        EXPECT_EQ(FixedPhysSceneBlock::MoveSlideInternal_CircleWithObb(box, {from, 1}, motion).center, ends)
            << from.ToString();

    const auto slide = [](V motion) {
        return FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle({{}, 9}, {{12, 4}, 1}, motion);
    };
    // The motion alone would end at (3, 4), only 5 from the centre. The radii add up to 10, so the
    // circle is pushed out along that direction to (6, 8).
    EXPECT_LT(Apart(slide({-9, 0}).center, {6, 8}), 1e-3);
    EXPECT_EQ(slide({1, 1}).center, V(13, 5));
}

}  // namespace
}  // namespace pw::GameLogic
