/*
 * Renders small scenes and judges them by the pixels of the captured picture, by the number of
 * draw calls and, where textures are given back, by heap use or the count of decodings. An Overlay
 * passes the frame's DrawList to a lambda of the test, and scenes with cameras, meshes or
 * particles are built from XML or a template. A test changes a captured local, a node or a
 * texture, captures again and compares. The fixture keeps only the latest picture, so a test that
 * needs an earlier one holds its own pointer.
 */
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/gl/textures/atlas.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/memory.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "support/engine_test.h"

namespace pw {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

/// Draws whatever a test tells it to, over everything.
class Overlay final : public Drawable {
public:
    // The lambdas often capture locals by reference and run during later captures. Those locals
    // must be declared before the overlay, so that they are destroyed after it.
    explicit Overlay(std::function<void(DrawList&)> draw, int order = 0)
        : draw_(std::move(draw)), order_(order) {
        SetShown(true);
    }

private:
    // The higher order is drawn later, over the lower one, whichever overlay was made first.
    Placement Place() const override { return {.sortingOrder = order_}; }
    void Draw(DrawList& list, const Camera*) override { draw_(list); }

    std::function<void(DrawList&)> draw_;
    int order_;
};

// The screen is 100 by 100, so in tests that keep this size a coordinate reads as a percentage,
// counted from the lower left corner.
class Drawing : public EngineTest {
protected:
    Drawing() {
        Screen::SetSize({100, 100});
        // The scenes below name this model as Cube, so it must be there before they are built.
        Content::Add("models/Cube.xml", "<Model><Box glow='true'/></Model>");
    }

    void Capture() { picture = Graphics::Capture(); }

    // Points count y upward, as quads do, while the rows of a picture run downward: in a picture
    // 100 high, y = 61 is row 38. Alpha is not compared. The tolerance of 0.03 is about 7 steps of
    // 255 over the three channels together, so colours that a test must tell apart have to differ
    // by more.
    testing::AssertionResult Shows(Vec2 point, Color wanted) const {
        const Color got = picture->Pixel(int(point.x), picture->Height() - 1 - int(point.y));
        if (glm::distance(Vec3(got.r, got.g, got.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << got.r << " " << got.g << " " << got.b;
    }

    static TexturePtr Plain(Color color, int side) {
        TexturePtr texture = Texture::Create(side, side);
        texture->Fill(color);
        return texture;
    }

    TexturePtr picture;
};

TEST_F(Drawing, SpritesStandUprightAndAreClippedAndBlendedInOrder) {
    // Made first but ordered last, so its green must blend over the flag: half green on blue gives
    // {0, 0.5, 0.5}.
    const Overlay above(
        [](DrawList& list) {
            list.AddQuad(nullptr, {0, 0, 20, 100}, {}, kGreen.WithAlpha(0.5f));
        },
        1);
    const Overlay below([](DrawList& list) {
        // The clip is smaller than the quad: at y = 61 and at x = 81 the flag would show if it
        // were not cut.
        list.SetClip(Rect{0, 0, 80, 60});
        list.AddQuad(Sprite::Load("Test/Flag").GetTexture(), {0, 0, 100, 100});
    });
    Capture();
    EXPECT_TRUE(Shows({50, 57}, kRed));
    EXPECT_TRUE(Shows({50, 43}, kBlue));
    EXPECT_TRUE(Shows({50, 61}, kBlack));
    EXPECT_TRUE(Shows({81, 20}, kBlack));
    EXPECT_TRUE(Shows({10, 20}, {0, 0.5f, 0.5f}));
}

TEST_F(Drawing, TwoHundredTexturesShareADrawCallAndFollowTheirChanges) {
    std::vector<TexturePtr> textures;
    // The sides run from 4 to 203, so no two textures are of the same size.
    for (int i = 0; i < 200; ++i) textures.push_back(Plain(i % 2 ? kRed : kBlue, 4 + i));
    const Overlay grid([&](DrawList& list) {
        // The division i / 20 is of integers and gives the row: quad 199 is in column 19 of row 9,
        // at {95, 90}.
        for (int i = 0; i < 200; ++i) list.AddQuad(textures[i], {i % 20 * 5.f, i / 20 * 10.f, 5, 10});
    });
    Capture();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    // This is the corner pixel of quad 0, right beside the red quad 1, so a colour leaking in from
    // a neighbour would show.
    EXPECT_TRUE(Shows({4, 9}, kBlue));
    EXPECT_TRUE(Shows({95, 90}, kRed));

    // Rows 2 and 3 of a texture 4 high are its lower half, so green appears at y = 0 and the top
    // stays blue.
    textures[0]->Write({0, 2, 4, 2}, std::vector(8, Texel::Of(kGreen)));
    textures[199]->Fill(kGreen);
    Capture();
    EXPECT_TRUE(Shows({2, 0}, kGreen));
    EXPECT_TRUE(Shows({2, 9}, kBlue));
    EXPECT_TRUE(Shows({95, 90}, kGreen));
}

// Glyph pages are such textures. The atlas takes the upper one, the copies for pictures sampled beyond
// their edges the lower; an odd width leaves the rows of a byte a texel unaligned.
TEST_F(Drawing, CoverageIsDrawnAsWhiteTintedByItsColourWithoutMakingItsTexels) {
    const TexturePtr coverage = Texture::CreateCoverage(3, 1);
    const Overlay overlay([&](DrawList& list) {
        list.AddQuad(nullptr, {0, 0, 100, 100}, {}, kBlue);
        list.AddQuad(coverage, {0, 50, 60, 50}, DrawList::kWholeTexture, kRed);
        // The texture coordinates run from -1 to 2 vertically, past both edges. The texture is one
        // row high, so its edge values must carry on and the columns look the same as above.
        list.AddQuad(coverage, {0, 0, 60, 50}, {0, -1, 1, 3}, kRed);
    });
    // The second set of values is written after the first was drawn, so a copy that is not
    // refreshed would fail.
    constexpr std::array<std::array<uint8_t, 3>, 2> kCoverages{{{255, 128, 0}, {0, 64, 255}}};
    for (const auto& values : kCoverages) {
        coverage->WriteCoverage({0, 0, 3, 1}, values.data(), 3);
        Capture();
        EXPECT_EQ(Graphics::DrawCalls(), 2);
        for (const float y : {25.f, 75.f})
            for (int i = 0; i < 3; ++i) {
                // Each texel is 20 pixels wide and sampled at its middle. Coverage 128 gives about
                // half red over half blue.
                const float share = values[i] / 255.f;
                EXPECT_TRUE(Shows({i * 20 + 10, y}, {share, 0, 1 - share})) << i << " at " << y;
            }
        EXPECT_FALSE(coverage->HoldsTexels());
    }
}

TEST_F(Drawing, MorePicturesThanTheAtlasHoldsStillDrawRightly) {
    std::vector<TexturePtr> textures;
    // The reds are 1/12 apart, about 0.083, which is more than Shows tolerates, so a picture drawn
    // in place of its neighbour is noticed.
    for (int i = 0; i < 12; ++i) textures.push_back(Plain({i / 12.f, 0, 0}, 1024));
    const Overlay row([&](DrawList& list) {
        for (int i = 0; i < 12; ++i) list.AddQuad(textures[i], {i * 8.f, 0, 8, 8}, {0, 0, 0.01f, 0.01f});
    });
    Capture();
    EXPECT_GT(Graphics::DrawCalls(), 1);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Shows({i * 8 + 4, 4}, {i / 12.f, 0, 0})) << i;
}

// The pixels and the sprite itself go once nothing has drawn or held them for a while.
TEST_F(Drawing, APictureLongUndrawnIsGivenBackAndLooksTheSameWhenShownAgain) {
    constexpr int kLongUndrawn = 40;  // seconds
    bool shown = true;
    // A weak pointer, since a shared one would itself count as holding the texture and keep it
    // from going.
    const std::weak_ptr<Texture> flag = Sprite::Load("Test/Flag").GetTexture();
    const Overlay overlay([&](DrawList& list) {
        // The sprite is loaded anew in the lambda, so nothing in the test holds it between frames.
        if (shown) list.AddQuad(Sprite::Load("Test/Flag").GetTexture(), {0, 0, 100, 100});
    });
    Capture();
    // The pointer keeps the first picture when later captures replace the member.
    const TexturePtr before = picture;
    const auto heldTexels = [](const LoadedObject& object) {
        return object.kind == LoadedKind::Texture && object.name == "Test/Flag" && object.bytes > 0;
    };
    EXPECT_TRUE(std::ranges::any_of(LoadedObjects::List(), heldTexels));

    shown = false;
    for (int second = 0; second < kLongUndrawn; ++second) {
        RunSeconds(1);
        Capture();
    }
    EXPECT_TRUE(flag.expired());
    EXPECT_TRUE(std::ranges::none_of(LoadedObjects::List(), heldTexels));

    shown = true;
    Capture();
    ASSERT_EQ(picture->Size(), before->Size());
    EXPECT_TRUE(std::ranges::equal(picture->Texels(), before->Texels()));
}

// Under the software renderer a texture's memory is the process's own, so the heap shows a page go. The
// driver keeps a texture for as long as it stays bound, so a tile that lies outside the atlas is drawn
// meanwhile.
TEST_F(Drawing, AnAtlasPageThatHoldsNothingDrawnLatelyIsGivenBack) {
    // Four bytes a texel, in megabytes: a page with a side of 2048 would take 16.
    constexpr double kMegabyte = 1 << 20,
                     kPage = 4.0 * gl::Atlas::kPageSide * gl::Atlas::kPageSide / kMegabyte;
    const TexturePtr big = Plain(kRed, 1000), tile = Plain(kBlue, 4);
    tile->SetWrap(TextureWrap::Repeat);
    bool shown = false;
    const Overlay overlay([&](DrawList& list) {
        list.AddQuad(tile, {0, 0, 10, 10}, {0, 0, 2, 2});
        if (shown) list.AddQuad(big, {20, 20, 80, 80});
    });
    // The first frame draws only the tile, so what any frame needs is already in the baseline and
    // the growth after it is that of the page.
    Capture();
    const double before = Memory::HeapUsed() / kMegabyte;
    shown = true;
    Capture();
    EXPECT_TRUE(Shows({50, 50}, kRed));
    EXPECT_TRUE(Shows({5, 5}, kBlue));
    const double drawn = Memory::HeapUsed() / kMegabyte;
    // A tenth of a page is left for other changes on the heap.
    EXPECT_GT(drawn, before + kPage * 0.9);
    shown = false;
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        Capture();
    }
    EXPECT_LT(Memory::HeapUsed() / kMegabyte, drawn - kPage * 0.9);
}

// Four such pictures fill a page, two to a shelf. Those of a shelf that is no longer drawn make room for
// others, while the page stays for the shelf that is.
TEST_F(Drawing, PicturesLongUndrawnMakeRoomOnTheirPage) {
    constexpr double kMegabyte = 1 << 20,
                     kPage = 4.0 * gl::Atlas::kPageSide * gl::Atlas::kPageSide / kMegabyte;
    std::vector<TexturePtr> textures;
    // The greens are 0.2 apart, far enough for Shows to tell which picture landed in which place.
    for (int i = 0; i < 6; ++i) textures.push_back(Plain({0, 0.2f * i, 1}, 1000));
    std::vector<int> shown = {0, 1, 2, 3};
    const Overlay overlay([&](DrawList& list) {
        for (const int i : shown) list.AddQuad(textures[i], {i * 10.f, 0, 10, 10}, {0, 0, 0.01f, 0.01f});
    });
    Capture();
    const double full = Memory::HeapUsed() / kMegabyte;
    // Pictures 0 and 1 go on being drawn and hold the page, while 2 and 3 age for eleven seconds.
    shown = {0, 1};
    for (int second = 0; second < 11; ++second) {
        RunSeconds(1);
        Capture();
    }
    // Pictures 4 and 5 need the room that 2 and 3 took. The first two are checked as well, since
    // they must survive the change.
    shown = {0, 1, 4, 5};
    Capture();
    for (const int i : shown) EXPECT_TRUE(Shows({i * 10 + 5, 5}, {0, 0.2f * i, 1})) << i;
    // A second page would add a whole kPage, so half of one separates the two outcomes despite
    // other changes on the heap.
    EXPECT_LT(Memory::HeapUsed() / kMegabyte, full + kPage / 2) << "no page was made";
}

/// A picture that can be decoded again, as a sprite's: red above blue, and green on the right.
TexturePtr Quarters(int side, int* decoded) {
    const TexturePtr drawn = Texture::Create(side, side);
    const int half = side / 2;
    drawn->Write({0, 0, side, half}, std::vector(size_t(side) * half, Texel::Of(kRed)));
    drawn->Write({0, half, side, side - half}, std::vector(size_t(side) * (side - half), Texel::Of(kBlue)));
    // Written last, over the right half of both the red and the blue.
    drawn->Write({half, 0, side - half, side}, std::vector(size_t(side - half) * side, Texel::Of(kGreen)));
    const TexturePtr texture = Texture::Decode(drawn->EncodePng());
    // The lambda owns its copy of the PNG but only points to the counter, which must therefore
    // outlive the texture. The decoding just above is not counted, only those made through the
    // source.
    texture->SetSource([png = drawn->EncodePng(), decoded] { return ++*decoded, Texture::Decode(png); });
    texture->SetScalable(true);
    return texture;
}

// A large picture drawn at two thirds of its size, as the art is at this window's size, is copied at the
// level below it, and as sharp.
TEST_F(Drawing, ALargePictureIsKeptAtTheSizeItIsDrawn) {
    constexpr int kSide = 1500, kDrawn = 1000;
    Screen::SetSize({kDrawn, kDrawn});
    // Empty for the first capture, so that the new screen size is paid for before any heap is
    // measured.
    TexturePtr shown;
    const Overlay overlay([&](DrawList& list) {
        if (shown) list.AddQuad(shown, {0, 0, kDrawn, kDrawn});
    });
    Capture();
    int decoded = 0;
    // Returns by how much the heap grows when the picture is first drawn. The texels are dropped
    // before the first reading and again before the second, so that they do not count and the copy
    // is what remains. Dropping them also forces one decoding a call, hence the count of 2 below.
    const auto copied = [&](bool scalable) {
        const TexturePtr texture = Quarters(kSide, &decoded);
        texture->SetScalable(scalable);
        texture->ForgetTexels();
        const int64_t before = Memory::HeapUsed();
        shown = texture;
        Capture();
        // A picture that is not scalable still holds its texels here, which is why they have to be
        // dropped by hand before measuring.
        EXPECT_EQ(texture->HoldsTexels(), !scalable) << "the texels of a sprite are given back once copied";
        texture->ForgetTexels();
        return double(Memory::HeapUsed() - before);
    };
    // Under the software renderer a copy's memory is the process's own.
    const double bytes = 4.0 * kSide * kSide, whole = copied(false), scaled = copied(true);
    EXPECT_GT(whole, bytes * 0.9);
    // Memory goes with the square of the side: two thirds of 1500 is 1000, and 1000² / 1500² is
    // 0.44. The bounds of 0.4 and 0.6 allow a side of about 0.63 to 0.77 of the full one.
    EXPECT_GT(scaled, bytes * 0.4);
    EXPECT_LT(scaled, bytes * 0.6);
    EXPECT_EQ(decoded, 2);

    // The edges between the quarters stay sharp: two pixels from them, there is no blend.
    constexpr int kTop = kDrawn - 1;
    // The scalable picture was copied last, so it is the one on the screen. Rows are counted from
    // the top here and turned over for Shows. The quarters meet at 500, so columns 497 and 502
    // each have two pixels between them and the edge.
    for (const auto& [column, row, color] :
         std::initializer_list<std::tuple<int, int, Color>>{{497, 0, kRed},
                                                            {502, 0, kGreen},
                                                            {0, 497, kRed},
                                                            {0, 502, kBlue},
                                                            {0, kTop, kBlue},
                                                            {kTop, kTop, kGreen}})
        EXPECT_TRUE(Shows({column, kTop - row}, color)) << column << " " << row;
}

// As it pops in, a picture drawn at every size on its way is copied at only some of its levels, and decoded
// again only for those.
TEST_F(Drawing, APictureThatGrowsIsCopiedAtFewLevels) {
    constexpr int kSide = 1200;
    Screen::SetSize({1000, 1000});
    int decoded = 0;
    const TexturePtr texture = Quarters(kSide, &decoded);
    float drawn = 0;
    const Overlay overlay([&](DrawList& list) { list.AddQuad(texture, {0, 0, drawn, drawn}); });
    // Like a pop-in, the size overshoots and comes back, so a level used on the way up is wanted
    // again on the way down.
    for (const float scale : {0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.f, 1.05f, 1.1f, 1.05f, 1.f}) {
        // Full scale is 800 pixels, so the side goes from 560 up to 880 and ends at 800.
        drawn = kSide / 1.5f * scale;
        Capture();
    }
    // Eleven frames at seven or more sizes may cost only one decoding through the source.
    EXPECT_EQ(decoded, 1);
    EXPECT_FALSE(texture->HoldsTexels()) << "a large picture's texels are given back at once";
    EXPECT_TRUE(Shows({200, 600}, kRed));
    EXPECT_TRUE(Shows({600, 600}, kGreen));
    EXPECT_TRUE(Shows({200, 200}, kBlue));
}

TEST_F(Drawing, MaterialsAndRepeatingTexturesChangeTheLook) {
    const TexturePtr flag = Texture::Load("Test/Flag");
    flag->SetWrap(TextureWrap::Repeat);
    const Overlay overlay([&](DrawList& list) {
        // Two flags stand on each other, each 50 high with red in its upper half, so y = 37 is in
        // the red of the lower one.
        list.AddQuad(flag, {0, 0, 50, 100}, {0, 0, 1, 2});
        // A material holds for the quads added after it until the next one is set, so the order of
        // these calls matters.
        list.SetMaterial(std::make_shared<Material>(Material{.blending = Blending::Additive}));
        list.AddQuad(nullptr, {0, 0, 20, 20}, {}, kGreen);
        list.SetMaterial(std::make_shared<Material>(Material{.shading = Shading::Grey}));
        list.AddQuad(nullptr, {50, 50, 50, 50}, {}, kGreen);
        list.SetMaterial(std::make_shared<Material>(Material{.shading = Shading::Blur}));
        list.AddQuad(flag, {50, 0, 50, 50});
    });
    Capture();
    EXPECT_TRUE(Shows({40, 37}, kRed));
    // Green is added to the blue at the foot of the flag and does not replace it.
    EXPECT_TRUE(Shows({10, 10}, {0, 1, 1}));
    // 0.587 is the weight of green in the common luma formula of Rec. 601.
    EXPECT_TRUE(Shows({75, 75}, {0.587f, 0.587f, 0.587f}));
    // The point lies just above the edge at y = 25 between red and blue. Unblurred it would be
    // pure red.
    EXPECT_TRUE(Shows({75, 27}, {2 / 3.f, 0, 1 / 3.f}));
}

TEST_F(Drawing, CamerasDrawTheirLayersInTheOrderOfTheirDepth) {
    // The view is 10 units high, so a unit is 10 pixels: the red cube covers 20 to 80, the black
    // one 10 to 90, and the green one is centred on 70. The green cube is the farthest, so it
    // shows only because its camera draws later and clears the depth but not the colour. Its scale
    // of -1 mirrors it and reverses the winding of its faces, which must not make it vanish.
    const Ref<Node> scene = Build(R"(<Node>
        <Node name="Top"><Camera orthographic="true" depth="1" clear="Depth" layers="8"/></Node>
        <Node><Camera orthographic="true" clear="Color" background="#0000FF" layers="!8"/></Node>
        <Node position="0 0 5" scale="6 6 1"><MeshRenderer model="Cube" color="#FF0000"/></Node>
        <Node position="0 0 9" scale="8 8 1"><MeshRenderer model="Cube" color="#000000"/></Node>
        <Node position="2 2 50" scale="-1 1 1" layer="8"><MeshRenderer model="Cube" color="#00FF00"/></Node>
    </Node>)");
    Capture();
    EXPECT_TRUE(Shows({50, 50}, kRed));
    EXPECT_TRUE(Shows({15, 50}, kBlack));
    EXPECT_TRUE(Shows({5, 50}, kBlue));
    EXPECT_TRUE(Shows({70, 70}, kGreen));

    // With a target of its own the camera leaves the screen, where the red cube shows again.
    const TexturePtr target = scene->Child<Camera>("Top")->target = Texture::Create(10, 10);
    Capture();
    EXPECT_TRUE(Shows({70, 70}, kRed));
    // The target has 10 pixels a side and rows from the top, so the cube at {2, 2} is in column 7
    // of row 2. The mirrored place, {2, 7}, must stay empty.
    EXPECT_GT(target->Pixel(7, 2).a, 0);
    EXPECT_EQ(target->Pixel(2, 7).a, 0);
}

// The far cube is drawn after the near one, so only depth keeps it behind, whichever buffer meshes go to.
TEST_F(Drawing, MeshesHideWhatIsBehindThemWithAndWithoutAntiAliasing) {
    Build(R"(<Node>
        <Camera orthographic="true" clear="Color" background="#0000FF"/>
        <Node position="0 0 5" scale="6 6 1"><MeshRenderer model="Cube" color="#FF0000"/></Node>
        <Node position="0 0 9" scale="8 8 1"><MeshRenderer model="Cube" color="#000000"/></Node>
    </Node>)");
    // The values go up and down, so the change between settings is tested as well as each setting.
    for (const int samples : {0, 4, 1, 2}) {
        SCOPED_TRACE(samples);
        Application::Settings().antiAliasing = samples;
        Capture();
        // The picture that is checked comes from the second frame drawn with the setting.
        Capture();
        EXPECT_TRUE(Shows({50, 50}, kRed));
        EXPECT_TRUE(Shows({15, 50}, kBlack));
        EXPECT_TRUE(Shows({5, 50}, kBlue));
    }
}

TEST_F(Drawing, AMeshFollowsItsNodeAndMaterialAndIsSkippedWhenCovered) {
    const Ref<Node> scene = Build(R"(<Node>
        <Camera orthographic="true" clear="Color"/>
        <Node name="Cube" position="0 0 5"><MeshRenderer model="Cube"/></Node>
    </Node>)");
    // The cube is drawn in the middle once before it moves, so that a position kept from an
    // earlier frame would show.
    Capture();
    scene->Child("Cube")->SetPosition({3, 0, 5});
    Capture();
    EXPECT_TRUE(Shows({50, 50}, kBlack));
    scene->Child<MeshRenderer>("Cube")->material.color = kRed;
    Capture();
    EXPECT_TRUE(Shows({80, 50}, kRed));

    // While the cover is half transparent the mesh must still be drawn and mixed in. Once it is
    // opaque, the single draw call counted below is the cover's own.
    Color cover = kBlue.WithAlpha(0.5f);
    const Overlay page([&](DrawList& list) { list.AddQuad(nullptr, {0, 0, 100, 100}, {}, cover); });
    Capture();
    EXPECT_TRUE(Shows({80, 50}, {0.5f, 0, 0.5f}));
    cover = kBlue;
    Capture();
    EXPECT_TRUE(Shows({80, 50}, kBlue));
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, ParticlesOnACanvasKeepTheirPlaceInItsOrder) {
    // The squares are centred on each other: blue from 10 to 90, the particle from 30 to 70, green
    // from 45 to 55. One particle without speed or variety stays where it is, so x = 50, 65 and 75
    // each meet a different one on top.
    Build(R"(<Node><Canvas/>
        <Node size="80 80"><Image color="#0000FF"/></Node>
        <Node><ParticleEmitter burst="1" speed="0" size="40" variety="0" colors="#FF0000"/></Node>
        <Node size="10 10"><Image color="#00FF00"/></Node>
    </Node>)");
    RunFrames(2);
    Capture();
    EXPECT_TRUE(Shows({50, 50}, kGreen));
    EXPECT_TRUE(Shows({65, 50}, kRed));
    EXPECT_TRUE(Shows({75, 50}, kBlue));
    // Keeping the order must not split the canvas: images and particle go out in a single call.
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, ALevelIsLitFadesIntoTheSkyAndTakesFewDrawCalls) {
    // The fixture's small square screen would give the level another view, and the points below
    // depend on it.
    Screen::SetSize(Screen::kDefaultSize);
    const Ref<Node> level = Templates::Instantiate("Test/Mountains");
    RunSeconds(0.5);
    Capture();

    // WorldToScreen counts y upward like Shows, so its result needs no turning over.
    const auto at = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
    EXPECT_TRUE(Shows(at({0.5f, 0, 5.6f}), Color::FromHex(0x8FE065)));
    EXPECT_TRUE(Shows({375, 1333}, Color::FromHex(0x3FA9F5)));

    // Ten more copies are laid out along a diagonal, the last at {-27, 0, 41}. They may not cost a
    // call each, as the limit covers the whole level.
    for (int i = 0; i < 10; ++i) level->ChildAt(1).Clone(level)->SetPosition({-3.f * i, 0, 3.f * i + 14});
    // Only the count is needed now, so the frame is drawn without taking a picture.
    Graphics::DrawFrame();
    EXPECT_LE(Graphics::DrawCalls(), 8);
}

}  // namespace
}  // namespace pw
