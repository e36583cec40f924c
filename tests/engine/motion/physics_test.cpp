/*
 * Checks box overlap by itself, then contacts and falling bodies through the running engine. Box
 * makes named nodes with a trigger box, and a Feeler on one of them records the names it is told,
 * in order. The tests move, hide or disable nodes between runs of frames and compare that record.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

struct Feeler : Component, ContactListener {
    void OnTriggerEnter(TriggerBox& other) override {
        met.push_back(other.GetNode().Name());
        // The name is recorded first, so it stands even when the callback hides this very node.
        if (then) then();
    }

    std::vector<std::string> met;
    Action then;
};

Ref<Node> Box(std::string name, Vec3 position, Vec3 size = Vec3(1), Ref<Node> parent = nullptr) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetLocalPosition(position);
    node->Add<TriggerBox>()->size = size;
    return node;
}

using Contacts = EngineTest;

TEST(OrientedBoxes, OverlapByTheirTrueShapes) {
    const auto cube = [](Vec3 center, Vec3 euler) {
        Mat4 matrix = glm::mat4_cast(FromEuler(euler));
        // In glm the fourth column of a matrix holds the translation.
        matrix[3] = Vec4(center, 1);
        return OrientedBox::Placed(matrix, Vec3(0), Vec3(2));
    };
    // Crossed edges, each reaching the square root of 2 along X; the shifts hide the gap from all other axes.
    const OrientedBox ridge = cube(Vec3(0), {0, 0, 45});
    // Each cube reaches 1.414 along X, together 2.828: centres 2.8 apart overlap, and 2.85 apart
    // do not.
    EXPECT_TRUE(ridge.Overlaps(cube({2.8f, 0.5f, 0.5f}, {0, 45, 0})));
    EXPECT_FALSE(ridge.Overlaps(cube({2.85f, 0.5f, 0.5f}, {0, 45, 0})));
    // Along X these overlap, as 1.8 is less than 1.414 + 1. The gap is on the ridge's slanted
    // face: the centres are 2.546 apart along the diagonal, and the reach is 1 + 1.414.
    EXPECT_FALSE(ridge.Overlaps(cube({1.8f, 1.8f, 0}, Vec3(0))));
    EXPECT_FALSE(ridge.Overlaps(cube(Vec3(0), Vec3(NAN))));
}

TEST_F(Contacts, AreToldOnceInOrderAndAgainAfterParting) {
    const Ref<Node> first = Box("first", {0.5f, 0, 0}), second = Box("second", {0, 0.5f, 0});
    // Switching the first box off and on must not move it behind the second in the order of
    // telling.
    first->SetActive(false);
    first->SetActive(true);
    Box("far", {3, 0, 0});
    Box("other layer", Vec3(0))->SetLayer(5);
    Physics::Current().SetLayersMeet(5, 0, false);
    const Ref<Feeler> feeler = Box("feeler", Vec3(0))->Add<Feeler>();
    RunSeconds(0.2);
    EXPECT_THAT(std::exchange(feeler->met, {}), ElementsAre("first", "second"));

    // No frame runs between the two calls, yet this counts as parting, and the contact is told
    // again.
    second->Get<TriggerBox>()->SetEnabled(false);
    second->Get<TriggerBox>()->SetEnabled(true);
    first->SetLocalPosition({9, 0, 0});
    RunSeconds(0.1);
    first->SetLocalPosition(Vec3(0));
    RunSeconds(0.1);
    EXPECT_THAT(feeler->met, ElementsAre("second", "first"));
}

TEST_F(Contacts, AListenerThatHidesItselfHearsNoMore) {
    Box("first", Vec3(0));
    Box("second", Vec3(0));
    const Ref<Feeler> feeler = Box("pickup", Vec3(0))->Add<Feeler>();
    // Both contacts begin together, so the second is already due when the first one hides the
    // listener.
    feeler->then = [&] { feeler->GetNode().SetActive(false); };
    RunSeconds(0.2);
    EXPECT_THAT(feeler->met, ElementsAre("first"));
}

TEST_F(Contacts, ALongBouncingPlankLandsOnItsFirstTouchAtAnyFrameRate) {
    for (const double rate : {7.0, 30.0, 60.0, 144.0}) {
        Reboot();
        Box("ground", {0, -0.5f, 9}, {1.5f, 1, 1.5f});
        const Ref<Node> plank = Node::Create("plank");
        plank->SetLocalEuler({-90, 0, 0});
        const Ref<Feeler> tip = Box("tip", {0, 0, 9}, Vec3(0.2f), plank)->Add<Feeler>();
        std::vector<float> angles;
        tip->then = [&] { angles.push_back(plank->LocalEuler().x); };

        RunFrames(3, 1 / rate);
        // The tip is low enough to touch for only some 4 ms around the first bounce, at 4 / 11 =
        // 0.364 s, and a frame even at 144 a second lasts 7 ms. Turning on physics steps gives the
        // same angle at each rate. The run ends before the second bounce, at 8 / 11 = 0.727 s, so
        // one angle is expected.
        Tweens::TurnLocal(plank, Vec3(0), 1).Eased(Ease::OutBounce).OnPhysicsSteps();
        RunSeconds(0.6, 1 / rate);

        // The bounce 0.365 s in: 90 * (0.25 - 7.5625 * (0.365 - 6 / 11)^2).
        EXPECT_THAT(angles, ElementsAre(testing::FloatNear(-0.3363f, 1e-3f))) << rate;
    }
}

TEST_F(Contacts, ABodyFallsUntilItIsFrozen) {
    const Ref<Node> car = Build(R"(<Node><RigidBody gravity="true"/></Node>)");
    const Ref<RigidBody> body = car->Get<RigidBody>();
    RunSeconds(1);
    const float fallen = car->Position().y;
    EXPECT_NEAR(fallen, -9.81f / 2, 0.15f);

    body->SetGravity(false);
    // Turning gravity off would leave the body its speed. Freezing must take that away, or it
    // would drift on once it is released.
    body->SetConstraints(Freeze::All);
    body->SetConstraints(Freeze::None);
    RunSeconds(1);
    EXPECT_EQ(car->Position().y, fallen);
}

}  // namespace
}  // namespace pw
