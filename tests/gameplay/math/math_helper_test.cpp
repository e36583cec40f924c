/*
 * Checks the helpers that the gameplay code uses on vectors, node trees, renderers and cameras.
 * The tree tests share one small hierarchy, in which a name occurs at two depths and both kinds of
 * mesh renderer appear, so that the order and the reach of a search show in its result. The camera
 * test projects points by hand to see where they are drawn.
 */
#include "gameplay/math/math_helper.h"

#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/world/renderers/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using namespace MathHelper;
using MathHelpers = EngineTest;

// Two nodes are called Hand: one is a bone below Arm, the other a direct child of the root. The
// skinned mesh is bound to Arm itself and to the Hand below it.
constexpr std::string_view kTree = R"(
  <Node>
    <Node name="Arm">
      <SkinnedMeshRenderer model="Test/Plank" bones="., Hand"/>
      <Node name="Hand" position="0 0 1.4"><Node name="Spark"><ParticleEmitter/></Node></Node>
    </Node>
    <Node name="Hand"><MeshRenderer model="Test/Plank"/></Node>
  </Node>)";

TEST_F(MathHelpers, Vectors) {
    // The fourth component is ignored: 4 + 10 + 18 = 32.
    EXPECT_EQ(Dot3({1, 2, 3}, Vec4(4, 5, 6, 100)), 32);
    EXPECT_EQ(XZSqrMagnitude({4, 9, 6}, {1, 0, 2}), 25);
    EXPECT_EQ(ToString2({1, 0.5f, -2}), "(1,0.5,-2)");
    EXPECT_LT(glm::distance(RotateY({0, 7, 1}, std::numbers::pi_v<float> / 2), Vec3(1, 7, 0)), 1e-6f);
    // The factor is clamped to between 0 and 1, so neither end is passed.
    EXPECT_EQ(MathHelper::Lerp(Vec2(1), Vec2(3), 1.5f), Vec2(3));
    EXPECT_EQ(MathHelper::Lerp(Vec2(1), Vec2(3), -0.5f), Vec2(1));

    Mat4 matrix(1);
    EXPECT_FALSE(isMirror(matrix));
    matrix[1][1] = -1;
    EXPECT_TRUE(isMirror(matrix));
}

TEST_F(MathHelpers, LayersReachTheWholeTree) {
    const Ref<Node> tree = Build(kTree);
    SetLayer(*tree, "post", true);
    // An unknown name raises a fault and leaves the root on layer 0, not on the layer asked for
    // just before.
    SetLayer(*tree, "nowhere", false);
    ExpectFault("no such layer");
    EXPECT_EQ(tree->Layer(), 0);

    // Nodes with a particle emitter take the second layer, others the first, so Spark differs from
    // its parent.
    SetLayer(*tree, "post", "UI", false);
    EXPECT_EQ(tree->Child("Arm/Hand")->Layer(), 8);
    EXPECT_EQ(tree->Child("Arm/Hand/Spark")->Layer(), 5);
}

TEST_F(MathHelpers, Searches) {
    const Ref<Node> tree = Build(kTree);
    // The direct child wins although Arm/Hand comes earlier in the tree. The argument is a name
    // and not a path, so "Hand/Spark" finds nothing.
    EXPECT_EQ(FindSubObject(*tree, "Hand"), tree->Child("Hand"));
    EXPECT_EQ(FindSubObject(*tree, "Spark"), tree->Child("Arm/Hand/Spark"));
    EXPECT_FALSE(FindSubObject(*tree, "Hand/Spark"));

    EXPECT_EQ(GetRendererInChildren(*tree)->GetNode().Name(), "Arm");
    EXPECT_EQ(GetMeshRendererInChildren(*tree)->GetNode().Name(), "Hand");
    EXPECT_FALSE(GetSkinnedMeshRendererInChildren(*tree->Child("Hand")));
}

TEST_F(MathHelpers, ASkinnedMeshFollowsItsBones) {
    const Ref<Node> tree = Build(kTree);
    tree->Child("Arm/Hand")->SetLocalPosition({0, 2, 1.4f});
    RunFrames(1);
    const Bounds bounds = GetSkinnedMeshRendererInChildren(*tree)->WorldBounds();
    // The bounds must reach from the bone at height 0 to the one raised to 2, with 0.03 of plank
    // beyond each.
    EXPECT_NEAR(bounds.min.y, -0.03f, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 2.03f, 1e-4f);
}

TEST_F(MathHelpers, AnOffsetShiftsTheViewAndWhatIsInIt) {
    const Ref<Camera> camera = Build("<Node><Camera fov='60'/></Node>")->Get<Camera>();
    const auto drawnAt = [&](Vec3 point) {
        const Vec4 clip = camera->ProjectionMatrix() * Vec4(point, 1);
        // After division by w the view's edges lie at -1 and 1.
        return Vec3(clip) / clip.w;
    };
    const Vec3 toTheRight{1, 1, 10}, plain = drawnAt(toTheRight);
    SetOffsetX(*camera, 0);
    EXPECT_LT(glm::distance(drawnAt(toTheRight), plain), 1e-5f);
    EXPECT_TRUE(IsInCameraView(*camera, toTheRight));
    EXPECT_FALSE(IsInCameraView(*camera, {0, 0, 0}));

    SetOffsetX(*camera, 3);
    // The shift puts a point straight ahead on the right edge, where it still counts as visible,
    // and pushes the other out.
    EXPECT_NEAR(drawnAt({0, 0, 10}).x, 1, 1e-5f);
    EXPECT_TRUE(IsInCameraView(*camera, {0, 0, 10}));
    EXPECT_FALSE(IsInCameraView(*camera, toTheRight));
}

}  // namespace
}  // namespace pw
