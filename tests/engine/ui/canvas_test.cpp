/*
 * Shows canvases made from XML and checks where they lie, what colour their pixels have and which
 * node a point hits. Pixels of a captured picture and window rectangles count y from the top,
 * while HitTop counts it from the bottom, so one spot can appear with two different heights. A
 * test without a screen measures image shapes by the area of their triangles, and two others bound
 * the draw calls and the nodes walked.
 */
#include "engine/ui/canvas/canvas.h"

#include <fmt/format.h>

#include "engine/content/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/pictures/image.h"
#include "support/ui_test.h"

namespace pw {
namespace {

using Canvases = UiTest;

// Each three vertices make a triangle, and a triangle counts whole if its centre lies within the
// rectangle. It is not clipped, so the result is exact only if none crosses the edge.
float AreaOf(const std::vector<DrawVertex>& triangles, Rect within = {-1000, -1000, 2000, 2000}) {
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        if (within.Contains((a + b + c) / 3.f))
            area += std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2;
    }
    return area;
}

std::string ColorAt(const TexturePtr& picture, int x, int y) {
    // The coarse levels absorb small differences in blending: full is 255 / 48 = 5, and half is 2.
    const Texel texel = Texel::Of(picture->Pixel(x, y));
    return fmt::format("{:x}{:x}{:x}", texel.r / 48, texel.g / 48, texel.b / 48);  // each from 0 to 5
}

TEST_F(Canvases, TheWholeDesignFitsFromTheMomentOfCreation) {
    // The smaller of the two ratios to 750 by 1334 sets the scale. A screen of 375 by 800 has 0.5
    // and about 0.6, so the canvas is 750 by 1600.
    const struct {
        IVec2 screen;
        Vec2 canvas;
    } cases[] = {{{750, 1334}, {750, 1334}}, {{375, 800}, {750, 1600}}, {{2000, 667}, {4000, 1334}}};
    for (const auto& [screen, size] : cases) {
        Screen::SetSize(screen);
        // The size is read before any frame has run, so a form can rely on it from the start.
        EXPECT_EQ(Show("")->Rect().Size(), size);
    }
}

TEST_F(Canvases, ACameraCanvasFillsTheViewAndFollowsTheScreen) {
    const Ref<Node> eye = Build("<Node position='1000'><Camera/></Node>");
    eye->Get<Camera>()->orthographic = true;
    const Ref<Node> form = Show("<Node name='Corner' anchor='top-right' pivot='top-right'><Image/></Node>");
    form->Get<Canvas>()->SetWorldCamera(eye->Get<Camera>());
    form->Get<Canvas>()->SetMode(CanvasMode::Camera);
    Node& corner = *form->Child("Corner");
    // The camera stands at 1000 and sees five units up, so the corner's pivot is at its upper
    // edge.
    EXPECT_NEAR(corner.Position().y, 1005, 1e-3);
    EXPECT_THAT(robot.WindowRect(corner), IsAbout(650, 0, 100, 100));

    Screen::SetSize({1000, 667});
    RunFrames(1);
    // The new scale is 667 / 1334 = 0.5, so the image of 100 covers x from 950 to 1000 and, from
    // the bottom, y from 617 to 667. The first point is just inside and the next just outside.
    EXPECT_EQ(EventSystem::HitTop({952, 619}).node.Get(), &corner);
    EXPECT_FALSE(EventSystem::HitTop({948, 619}).node);
}

TEST_F(Canvases, AWorldCanvasIsDrawnAndHitInPerspectiveAndNotHitFromBehind) {
    const Ref<Node> eye = Build("<Node tag='MainCamera'><Camera/></Node>");
    // At a distance of 10 this angle shows 2 * 10 * tan(45) = 20 units from bottom to top.
    eye->Get<Camera>()->fieldOfView = 90;
    const Ref<Node> sign = Build(R"(<Node size="200" position="0 0 10" scale="0.01">
        <Canvas mode="world"/><HitTester ignoreReversed="true"/><Image color="#FF0000"/></Node>)");
    RunFrames(1);

    // Two units of the twenty that the view is high there.
    EXPECT_THAT(robot.WindowRect(*sign), IsAbout(375 - 66.7f, 667 - 66.7f, 133.4f, 133.4f));
    const TexturePtr picture = Graphics::Capture();
    // The right edge is at 375 + 66.7 = 441.7, so 438 and 445 lie on either side of it, for
    // drawing and for hits alike.
    EXPECT_EQ(ColorAt(picture, 438, 667), "500");
    EXPECT_NE(ColorAt(picture, 445, 667), "500");
    EXPECT_EQ(EventSystem::HitTop({438, 667}).node, sign);
    EXPECT_FALSE(EventSystem::HitTop({445, 667}).node);

    // Turns its back to the camera. With ignoreReversed set, even its centre is then no hit.
    sign->SetLocalEuler({0, 180, 0});
    EXPECT_FALSE(EventSystem::HitTop({375, 667}).node);
}

TEST(ImageShapes, CoverWhatTheirKindAndFillSay) {
    const Rect box{0, 0, 200, 100}, topRight{100, 50, 100, 50};
    const SpriteBorder border{10, 10, 10, 10};
    // The full box is 20000. A clockwise quarter starts at the top and fills just the top right,
    // 5000, and three quarters the other way leave just that empty. A square sprite that keeps its
    // aspect becomes 100 by 100, and its lower half is 5000.
    const struct {
        ImageShape shape;
        float area, inTopRight;
    } cases[] = {
        {{.rect = box, .fillFrom = FillFrom::Left, .fill = 0.25f}, 5000, 0},
        {{.rect = box, .fillFrom = FillFrom::Clockwise, .fill = 0.25f}, 5000, 5000},
        {{.rect = box, .fillFrom = FillFrom::Anticlockwise, .fill = 0.75f}, 15000, 0},
        {{.rect = box, .spriteSize = {40, 40}, .border = border, .fill = 0.05f}, 1000, 0},
        {{.rect = box, .spriteSize = {50, 50}, .type = ImageType::Tiled}, 20000, 5000},
        {{.rect = box, .spriteSize = {9, 9}, .keepAspect = true, .fillFrom = FillFrom::Bottom, .fill = 0.5f},
         5000,
         0},
        {{.rect = box, .fill = 0}, 0, 0},
    };
    for (const auto& [shape, area, inTopRight] : cases) {
        std::vector<DrawVertex> triangles;
        Triangulate(shape, triangles);
        EXPECT_NEAR(AreaOf(triangles), area, 0.1f) << area;
        EXPECT_NEAR(AreaOf(triangles, topRight), inTopRight, 0.1f) << area;
    }
}

TEST_F(Canvases, DrawMasksGroupsAndInnerOrders) {
    Show(R"(<Node anchor="stretch"><Image color="black"/></Node>
        <Node at="0 200"><Mask/><Node size="300"><Image color="#FF0000"/></Node></Node>
        <Node><CanvasGroup alpha="0.5"/><Node><Image color="#00FF00"/></Node></Node>
        <Node at="0 -200"><Canvas ownOrder="true" order="1"/><Image color="#0000FF"/></Node>
        <Node at="0 -200" size="200"><Image/></Node>
        <Node at="0 -400"><Canvas enabled="false"/><Node><Image/></Node></Node>)");
    const TexturePtr picture = Graphics::Capture();
    // The mask is 100 wide, so red ends 50 from the centre and 435, 60 away, shows the black
    // behind. Half green over black gives 2. Blue lies over the larger white image although it
    // comes earlier, because its canvas has order 1. The disabled canvas hides its child.
    const std::pair<IVec2, std::string> cases[] = {{{375, 467}, "500"}, {{435, 467}, "000"},
                                                   {{375, 667}, "020"}, {{375, 867}, "005"},
                                                   {{435, 867}, "555"}, {{375, 1067}, "000"}};
    for (const auto& [at, color] : cases)
        EXPECT_EQ(ColorAt(picture, at.x, at.y), color) << at.x << " " << at.y;
    // The blue node again, at 667 - 200 = 467 from the bottom. Hits follow the same order as
    // drawing.
    EXPECT_EQ(EventSystem::HitTop({375, 467}).sortingOrder, 1);
}

TEST_F(Canvases, TwoHundredSpritesAndLabelsTakeAHandfulOfDrawCalls) {
    const auto icons = Sprite::Sheet("UI/Icons");
    std::string cells;
    for (size_t i = 0; i < 100; ++i)
        cells += fmt::format(
            "<Node><Image sprite='{}'/><Node size='70'><Label text='{}' style='Outlined'/></Node></Node>",
            icons.at(i % icons.size()).Name(), i);
    Show("<GridLayout cell='75'/>" + cells);
    // At least one call is asked for, since an empty screen would pass the upper limit.
    EXPECT_THAT(robot.Draw(2).drawCalls, testing::AllOf(testing::Ge(1), testing::Le(4)));
}

TEST_F(Canvases, ALongListIsWalkedOnlyWhereItShows) {
    struct Counter final : CanvasWalk {
        // The count is never zero here and so reads as true: the counter itself turns no node
        // away, and what is missing was skipped by the walk.
        bool Enters(Node&, const CanvasState&) override { return ++nodes; }
        void Visit(Graphic&, const CanvasState&, int) override { ++graphics; }
        int nodes = 0, graphics = 0;
    } counter;
    const Ref<Node> form = Show(R"(<Mask/><Node name="List"><CullChildren/><VerticalLayout/>
                                     <Node name="Item"><Node><Image/></Node></Node></Node>)");
    // With the original this makes 1000 items.
    for (int i = 1; i < 1000; ++i) form->Child("List/Item")->Clone(form->Child("List"));
    RunFrames(1);
    counter.Run(*form);
    EXPECT_EQ(counter.graphics, 16);  // 13.34 fill the screen, and one just beyond each end
    // Items out of sight must not even be entered; asking each of them would already give 1000.
    EXPECT_LT(counter.nodes, 50);
}

TEST_F(Canvases, TheShowcaseHasEveryGlyphAndItsButtonDips) {
    Templates::Instantiate("Test/Showcase");
    RunFrames(1);
    const std::string resting = ColorAt(Graphics::Capture(), 375, 1170);
    EXPECT_EQ(resting, ColorAt(Graphics::Capture(), 230, 1170)) << "the slices stretch the middle only";
    robot.Press({375, 1224});
    // Gives the button time to move before the picture is taken.
    robot.Wait(0.2);
    EXPECT_NE(ColorAt(Graphics::Capture(), 375, 1170), resting);
    // Building, drawing and pressing the showcase must not have reported a single fault.
    EXPECT_THAT(robot.TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace pw
