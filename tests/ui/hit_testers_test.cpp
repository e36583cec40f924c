/*
 * Compares the ways of finding what lies under a point: the plain HitTester serves as the
 * reference for raycasters that search a list of images or tiles. Open builds a canvas and runs a
 * frame, so that the layout is settled before a probe, and NamesAt turns one raycast into names,
 * front first. The later tests change the tree and show which changes are noticed unaided and
 * which must be reported to the raycaster. Work done is measured by static counters, shared by all
 * instances of a component, so a test sets them to zero before it measures.
 */
#include <fmt/format.h>

#include "bench/allocations.h"
#include "engine/base/maths/random.h"
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_part.h"
#include "engine/ui/pictures/graphic.h"
#include "engine/ui/pictures/image.h"
#include "support/ui_test.h"
#include "ui/hit_testers/raycasters.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A graphic that counts how often anything measures it, as a walk of its canvas does.
struct MeasuredGraphic final : Graphic {
    Rect Extent() const override {
        ++measured;
        return Graphic::Extent();
    }
    static inline int measured = 0;
};
PW_COMPONENT(MeasuredGraphic);

/// Counts the walks of its canvas that pass its node.
struct WalkCounter final : CanvasPart {
    void Modify(CanvasState&) override { ++walks; }
    static inline int walks = 0;
};
PW_COMPONENT(WalkCounter);

class HitTesters : public UiTest {
protected:
    Ref<Node> Open(std::string_view components, std::string_view content) {
        const Ref<Node> root = Build(
            fmt::format("<Node size='750 1334'><Canvas/><CanvasScaler/>{}{}</Node>", components, content));
        RunFrames(1);
        return root;
    }

    static std::vector<std::string> NamesAt(HitTester& tester, Vec2 point) {
        std::vector<HitRecord> hits;
        tester.Raycast({.position = point}, hits);
        std::vector<std::string> names;
        for (const HitRecord& hit : hits) names.push_back(hit.node->Name());
        return names;
    }

    static std::string RandomImages(int count) {
        std::string xml;
        // The centres reach beyond the half sizes of the canvas, 375 and 667, so some images hang
        // over an edge or lie outside. A draw of 0 in the last call leaves the image inactive,
        // which no tester may hit.
        for (int i = 0; i < count; ++i)
            xml += fmt::format(
                "<Node name='{}' at='{} {}' size='{} {}' euler='0 0 {}' active='{}'>"
                "<Image/><CUIEventScript/></Node>",
                i, Random::Int(-500, 500), Random::Int(-800, 800), Random::Int(1, 500), Random::Int(1, 500),
                Random::Int(0, 360), Random::Int(0, 8) != 0);
        return xml;
    }
};

// Runs 8 layouts, four screens each with and without a camera, and asks three testers about the
// same 100 points in each. The screen of 3 by 2 pixels takes the scaling to an extreme.
TEST_F(HitTesters, AllModesAgreeOnRandomLayoutsWithoutAllocating) {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    int layout = 0, found = 0;
    for (const IVec2& screen : {IVec2(750, 1334), IVec2(1083, 2401), IVec2(1536, 2048), IVec2(3, 2)})
        for (const bool throughCamera : {false, true}) {
            Screen::SetSize(screen);
            const Ref<Node> root = Open("", RandomImages(40));
            root->Get<Canvas>()->SetWorldCamera(camera);
            root->Get<Canvas>()->SetMode(throughCamera ? CanvasMode::Camera : CanvasMode::Overlay);
            const auto engines = root->Add<HitTester>();
            const auto plain = root->Add<KarstGraphicRaycaster>(), tiled = root->Add<KarstGraphicRaycaster>();
            tiled->raycastMode = KarstRaycastMode::Karst_tile;
            RunFrames(1);

            std::vector<HitRecord> hits;
            // Two raycasters can each report at most the 40 images, so room for 80 keeps the
            // vector from growing, which would be counted as an allocation of theirs.
            hits.reserve(80);
            for (int probe = 0; probe < 100; ++probe, hits.clear()) {
                const Vec2 point(Random::Float(0, screen.x), Random::Float(0, screen.y));
                // Nothing but the two raycasts may stand between the two counts. NamesAt builds
                // vectors and strings, so it has to wait until after them.
                const int64_t before = AllocationCount();
                plain->Raycast({.position = point}, hits);
                tiled->Raycast({.position = point}, hits);
                const int64_t after = AllocationCount();
                ASSERT_EQ(after, before);

                const auto expected = NamesAt(*engines, point);
                ASSERT_EQ(NamesAt(*plain, point), expected) << layout;
                ASSERT_EQ(NamesAt(*tiled, point), expected) << layout;
                // Proves that the counter works: names were collected since, so a count that has
                // not risen would make the equality above worthless.
                if (!expected.empty()) ASSERT_GT(AllocationCount(), after) << "the counter is blind";
                // Hits through a camera lie at a positive distance, those on an overlay do not.
                for (const HitRecord& hit : hits) ASSERT_EQ(hit.distance > 0, throughCamera);
                found += expected.size();
            }
            // Puts this layout away so that it takes no part in the next one.
            root->SetActive(false);
            ++layout;
        }
    // Testers that find nothing also agree, so the 800 probes must together have hit enough images
    // to mean something.
    EXPECT_GT(found, 500);
}

// Listed are images with an event script or, as the setting here allows, a scroll view. Plain has
// neither, Reversed faces away and Late is under an inactive parent, so they stay out. NoTarget is
// hit although its image is marked as no target, because being listed is what counts.
TEST_F(HitTesters, OnlyListedImagesThatAreShownAreHit) {
    const Ref<Node> root = Open("<KarstGraphicRaycaster ignoreScrollRect='false' ignoreReversed='true'/>", R"(
        <Node name="Scroll" anchor="stretch" size="2 2"><Image/><ScrollView/></Node>
        <Node name="Plain"><Image/></Node>
        <Node name="NoTarget"><Image hit="false"/><CUIEventScript/></Node>
        <Node name="Reversed" euler="0 180 0"><Image/><CUIEventScript/></Node>
        <Node name="Holder" active="false"><Node name="Late"><Image/><CUIEventScript/></Node></Node>)");
    const auto tester = root->Get<KarstGraphicRaycaster>();
    const Vec2 middle(375, 667);
    EXPECT_THAT(NamesAt(*tester, middle), ElementsAre("NoTarget", "Scroll"));
    // Scroll is 2 units larger than the canvas and so reaches from -1 to 751 across. It is hit in
    // the very corner of the screen, but not at 750.5, which is inside Scroll yet off the screen.
    EXPECT_THAT(NamesAt(*tester, {750, 1334}), ElementsAre("Scroll"));
    EXPECT_THAT(NamesAt(*tester, {750.5f, 600}), IsEmpty());

    root->Child("Holder")->SetActive(true);
    // Takes only Holder itself off the list, not what is below it: Late is still hit afterwards.
    tester->RemoveGameObject(root->Child("Holder"));
    tester->RemoveGameObject(root->Child("Scroll"));
    root->Child("NoTarget")->Destroy();
    RunFrames(1);
    EXPECT_THAT(NamesAt(*tester, middle), ElementsAre("Late"));

    tester->raycastMode = KarstRaycastMode::Portal;
    // This mode does not go by the list: Plain was never on it and Scroll has been taken off, yet
    // both are hit.
    EXPECT_THAT(NamesAt(*tester, middle), ElementsAre("Late", "Plain", "Scroll"));
    tester->raycastMode = KarstRaycastMode{3};
    EXPECT_THAT(NamesAt(*tester, middle), IsEmpty());
}

TEST_F(HitTesters, TilesFollowMovesWhenToldAndTheGameTesterFollowsTheScreen) {
    const Ref<Node> root =
        Open("<KarstGraphicRaycaster mode='Karst_tile'/><GameGraphicRaycaster mode='Game_tile'/>",
             "<Node name='A' anchor='top-right' at='-50 -50'><Image/><CUIEventScript/></Node>");
    const auto karst = root->Get<KarstGraphicRaycaster>();
    root->Child("A")->Rect().SetAnchoredPosition({-700, -50});
    // A has moved from (700, 1284) to (50, 1284), but the tiles still hold it at its old place
    // until UpdateTiles files it again.
    EXPECT_THAT(NamesAt(*karst, {50, 1300}), IsEmpty());
    karst->UpdateTiles();
    EXPECT_THAT(NamesAt(*karst, {50, 1300}), ElementsAre("A"));

    root->Child("A")->Clone(root)->SetName("B");
    // Refreshing the root takes in the nodes below it, here the new B, which is the last child and
    // so in front.
    karst->RefreshGameObject(root);
    EXPECT_THAT(NamesAt(*karst, {50, 1300}), ElementsAre("B", "A"));

    Screen::SetSize({1334, 667});
    RunFrames(1);
    // At half scale the canvas is 2668 by 1334 units, so A is at (1968, 1284), which is pixel
    // (984, 642). B lies there too, but only the other raycaster was told of it.
    EXPECT_THAT(NamesAt(*root->Get<GameGraphicRaycaster>(), {984, 642}), ElementsAre("A"));
}

TEST_F(HitTesters, AListedHitTouchesOnlyListedImagesAndFollowsTheTreeAsItChanges) {
    const Ref<Node> root = Open("<HitTester/><KarstGraphicRaycaster/>", R"(
        <Node name="Bystanders"><WalkCounter/><MeasuredGraphic/><Node><MeasuredGraphic hit="false"/></Node></Node>
        <Node name="A"><Image/><CUIEventScript/></Node>
        <Node name="B"><Image/><CUIEventScript/></Node>)");
    const auto listed = root->Get<KarstGraphicRaycaster>();
    HitTester& engines = *root->Get<HitTester>();
    const Vec2 middle(375, 667);
    // The images' depths come from one walk of the canvas for each state of the tree.
    const auto walksForTenHits = [&] {
        WalkCounter::walks = 0;
        for (int hit = 0; hit < 10; ++hit) NamesAt(*listed, middle);
        return WalkCounter::walks;
    };
    const auto listedAgree = [&] {
        std::vector<std::string> expected = NamesAt(engines, middle);
        // The plain tester also finds the unlisted graphic of Bystanders, which the listed one
        // must leave out.
        std::erase(expected, "Bystanders");
        return NamesAt(*listed, middle) == expected;
    };

    MeasuredGraphic::measured = 0;
    // The depths may already be known from opening, so no walk is fine here. After each change
    // below it must be exactly one: none would mean stale depths, and more would mean that they
    // are not kept between hits.
    EXPECT_LE(walksForTenHits(), 1);
    EXPECT_EQ(MeasuredGraphic::measured, 0);
    EXPECT_THAT(NamesAt(*listed, middle), ElementsAre("B", "A"));

    root->Child("B")->SetSiblingIndex(0);
    EXPECT_EQ(walksForTenHits(), 1) << "reordered";
    EXPECT_TRUE(listedAgree()) << "reordered";
    root->Child("A")->Clone(root)->SetName("C");
    // A new node has to be reported to get on the list. Reordering and moving a listed one, before
    // and after this, need no call.
    listed->RefreshGameObject(root);
    EXPECT_EQ(walksForTenHits(), 1) << "added";
    EXPECT_TRUE(listedAgree()) << "added";
    root->Child("B")->SetParent(root->Child("C"));
    EXPECT_EQ(walksForTenHits(), 1) << "moved under another";
    EXPECT_TRUE(listedAgree()) << "moved under another";
    // B is now a child of C and drawn after it, and C comes after A, hence this order.
    EXPECT_THAT(NamesAt(*listed, middle), ElementsAre("B", "C", "A"));
}

}  // namespace
}  // namespace pw
