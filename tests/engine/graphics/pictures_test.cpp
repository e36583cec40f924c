/*
 * Checks the life of a picture: loading by name, decoding and encoding, dropping and remaking its
 * texels, scaling, and release from the caches. Textures are mostly made in code and compared
 * texel by texel, with colours stored multiplied by their alpha. Reading a texture marks it as in
 * use, so the order of reads and ForgetTexelsIfUnread calls decides the results here. The last
 * test checks a camera's projection instead.
 */
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/pictures/raw_image.h"
#include "engine/world/model/model.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using Pictures = EngineTest;

TEST_F(Pictures, ASpriteKnowsItsSizeAndBorderWhateverTheLetterCase) {
    // The lookup ignores case, yet the sprite answers with the name as it is stored.
    const Sprite flag = Sprite::Load("test/FLAG");
    EXPECT_EQ(flag.Name(), "Test/Flag");
    EXPECT_EQ(flag.Size(), Vec2(41, 20));
    EXPECT_EQ(flag.Border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_THAT(Sprite::Sheet("Test"), testing::Contains(flag));

    EXPECT_FALSE(Sprite::Load("Test/Nothing"));
    ExpectFault("Test/Nothing");
}

TEST_F(Pictures, EncodedPicturesDecodeAndOthersAreRefused) {
    const TexturePtr texture = Texture::Create(3, 2);
    texture->SetPixel(2, 1, {1, 0.5f, 0, 0.5f});
    // Pixel (2, 1) in rows of three is texel 1 * 3 + 2 = 5. Its colour is multiplied by the alpha
    // of 0.5: green becomes 0.25 * 255, rounded to 64.
    EXPECT_EQ(texture->Texels()[5], (Texel{128, 64, 0, 128}));
    const std::string png = texture->EncodePng();
    EXPECT_THAT(Texture::Decode(png)->Texels()[5], testing::Eq(texture->Texels()[5]));
    EXPECT_EQ(Texture::Decode(texture->EncodeJpeg())->Size(), Vec2(3, 2));

    std::string huge = png;
    // Bytes 16 to 19 of a PNG hold its width, highest byte first, so the header now claims 0x7f03
    // = 32515 texels across for a few bytes of data.
    huge[18] = 0x7f;
    for (const std::string& bad : {std::string(), png.substr(0, 40), huge, std::string("P5 1 1 255 x")})
        EXPECT_EQ(Texture::Decode(bad), nullptr);
    // Two columns from column 2 reach past a width of 3.
    EXPECT_THROW(texture->Write({2, 0, 2, 1}, std::vector<Texel>(2)), std::out_of_range);
}

TEST_F(Pictures, TexelsThatCanBeMadeAgainAreGivenBackWhileUnread) {
    const TexturePtr drawn = Texture::Create(2, 2);
    drawn->SetPixel(1, 1, {0, 0, 1});
    const std::string png = drawn->EncodePng();
    int decoded = 0;
    const TexturePtr texture = Texture::Decode(png);
    // With a source the texels can be dropped, since the function makes them again; the counter
    // shows how often that happens.
    texture->SetSource([&] { return ++decoded, Texture::Decode(png); });

    // A call that finds the texels read since the last one only clears that mark and keeps them;
    // the next call drops them if nothing has read them in between.
    EXPECT_FALSE(texture->ForgetTexelsIfUnread()) << "the texels were read when decoded";
    EXPECT_TRUE(texture->ForgetTexelsIfUnread());
    const uint64_t revision = texture->Revision();
    EXPECT_EQ(texture->Pixel(1, 1), Color(0, 0, 1));
    // The read of one pixel above has already brought all the texels back, so this one decodes
    // nothing more.
    EXPECT_TRUE(std::ranges::equal(texture->Texels(), drawn->Texels()));
    EXPECT_EQ(decoded, 1);
    // Texels that come back are not a change, so whatever compares revisions sees the same
    // picture.
    EXPECT_EQ(texture->Revision(), revision);

    EXPECT_FALSE(texture->ForgetTexelsIfUnread());
    // After an edit the source would give the old picture, so the texels have to stay even when
    // nothing reads them.
    texture->SetPixel(0, 0, {1, 0, 0});
    EXPECT_FALSE(texture->ForgetTexelsIfUnread());
    EXPECT_FALSE(texture->ForgetTexelsIfUnread()) << "a changed picture is the only copy";
    EXPECT_EQ(texture->Pixel(0, 0), Color(1, 0, 0));
}

TEST_F(Pictures, ACoverageTextureKeepsAByteATexelUntilPaintedInColour) {
    const TexturePtr texture = Texture::CreateCoverage(3, 3);
    // Nine values fill the picture; the tenth would show up only if a write ran past its area.
    const uint8_t values[] = {0, 40, 80, 120, 160, 200, 240, 255, 10, 99};
    texture->WriteCoverage({0, 0, 3, 3}, values, 3);
    texture->WriteCoverage({2, 2, 1, 1}, values + 8, 1);
    EXPECT_FALSE(texture->IsOpaque());
    EXPECT_FALSE(texture->HoldsTexels());
    EXPECT_THAT(texture->Coverage(), testing::ElementsAreArray(values, 9));
    // Halving 3 by 3 rounds up to 2 by 2, and the edge texels average just what exists: (0 + 40 +
    // 120 + 160) / 4 = 80, (80 + 200) / 2 = 140, (240 + 255) / 2 = 247.5, rounded to 248, and 10
    // alone.
    EXPECT_THAT(texture->Halved()->Coverage(), testing::ElementsAre(80, 140, 248, 10));
    // Asking for texels builds them from the coverage, as white multiplied by its alpha.
    EXPECT_EQ(texture->Texels()[4], (Texel{160, 160, 160, 160}));
    EXPECT_FALSE(texture->ForgetTexelsIfUnread());
    EXPECT_TRUE(texture->ForgetTexelsIfUnread()) << "made again from the coverage";
    const TexturePtr covered = Texture::CreateCoverage(2, 1);
    const uint8_t full[] = {255, 255};
    covered->WriteCoverage({0, 0, 2, 1}, full, 2);
    EXPECT_TRUE(covered->IsOpaque());
    EXPECT_FALSE(covered->HoldsTexels());

    // One byte cannot hold a colour, so the picture turns to full texels and gives up its
    // coverage; the other texels keep their values.
    texture->SetPixel(0, 0, {1, 0, 0});
    EXPECT_TRUE(texture->Coverage().empty());
    EXPECT_EQ(texture->Texels()[0], (Texel{255, 0, 0, 255}));
    EXPECT_EQ(texture->Texels()[8], (Texel{10, 10, 10, 10}));
    EXPECT_EQ(texture->Halved()->Texels()[3], (Texel{10, 10, 10, 10}));
    // Clears the mark left by the reads above, so that the next answer does not depend on them.
    texture->ForgetTexelsIfUnread();
    EXPECT_FALSE(texture->ForgetTexelsIfUnread()) << "a picture in colour is the only copy";
}

// Each level is the square root of two smaller than the one before, and every second one halves.
TEST_F(Pictures, LevelsShrinkBySquareRootsOfTwoAndKeepTheMeanOfWhatTheyCover) {
    // The size is in whole texels, rounded up and at least 1, while the extent keeps the fraction.
    // Level 3 of a height of 1290 is half of level 1's 913: an extent of 456.5 in 457 texels.
    // Level 6 of a single texel is an eighth of it, still stored as one.
    struct Case {
        IVec2 size;
        int level;
        IVec2 levelSize;
        Vec2 extent;
    };
    for (const auto& [size, level, levelSize, extent] : std::initializer_list<Case>{
             {{870, 1290}, 1, {616, 913}, {616, 913}},
             {{870, 1290}, 2, {435, 645}, {435, 645}},
             {{870, 1290}, 3, {308, 457}, {308, 456.5f}},
             {{7, 5}, 2, {4, 3}, {3.5f, 2.5f}},
             {{1, 1}, 6, {1, 1}, {0.125f, 0.125f}},
         }) {
        const TexturePtr texture = Texture::Create(size.x, size.y);
        EXPECT_EQ(texture->LevelSize(level), levelSize) << size.x << " " << level;
        EXPECT_EQ(texture->LevelExtent(level), extent) << size.x << " " << level;
        EXPECT_EQ(texture->AtLevel(level)->Size(), Vec2(levelSize)) << size.x << " " << level;
    }

    // Red on the left, and half-covered white on the right.
    const TexturePtr halves = Texture::Create(20, 10);
    halves->Write({0, 0, 5, 10}, std::vector(50, Texel::Of({1, 0, 0})));
    halves->Write({5, 0, 15, 10}, std::vector(150, Texel::Of({1, 1, 1, 0.5f})));
    // Each new texel covers 20 / 14 = 1.43 old ones. The fourth spans 4.29 to 5.71, with the edge
    // at 5 in its middle, hence red (255 + 128) / 2, rounded to 192.
    const TexturePtr scaled = halves->Scaled({14, 7});
    for (int y = 0; y < 7; ++y) {
        EXPECT_EQ(scaled->Pixel(2, y), Color(1, 0, 0));
        EXPECT_EQ(scaled->Pixel(4, y), halves->Pixel(19, y));
        // The texel across the edge covers half a red texel and half a white one.
        EXPECT_EQ(scaled->Texels()[y * 14 + 3], (Texel{192, 64, 64, 192}));
    }
    // Scaling only shrinks, and levels count from 1.
    EXPECT_THROW(halves->Scaled({21, 10}), std::invalid_argument);
    EXPECT_THROW(halves->AtLevel(0), std::invalid_argument);
}

TEST_F(Pictures, CachesLetGoOfWhatNothingHasHeldForAWhile) {
    Content::Add("models/Cube.xml", "<Model><Box/></Model>");
    Content::Add("models/Ball.xml", "<Model><Sphere/></Model>");
    const Sprite held = Sprite::Load("Test/Flag");
    const MeshPtr mesh = Models::Load("Cube");
    const Vec2 cloudSize = Sprite::Load("Test/cloud").Size();
    // Weak pointers watch the cached objects without keeping them alive, unlike the sprite and
    // mesh held above.
    std::weak_ptr<const Texture> dropped = Sprite::Load("Test/cloud").GetTexture();
    std::weak_ptr<const Mesh> droppedMesh = Models::Load("Ball");
    // Counts from 1, so it stops one sweep short of the limit and everything must still be there;
    // the single sweep after it lets go.
    for (int sweep = 1; sweep < IdleSweep::kSweepsKept; ++sweep) {
        Sprite::ForgetUnused();
        Models::ForgetUnused();
    }
    EXPECT_FALSE(dropped.expired());
    EXPECT_FALSE(droppedMesh.expired());

    Sprite::ForgetUnused();
    Models::ForgetUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(droppedMesh.expired());
    EXPECT_EQ(Sprite::Load("Test/Flag"), held);
    EXPECT_EQ(Models::Load("Cube"), mesh);
    EXPECT_EQ(Sprite::Load("Test/cloud").Size(), cloudSize);
    EXPECT_NE(Models::Load("Ball"), nullptr);
}

// Decoding on another thread must not change what is drawn, nor lose the fault of a file that is no picture.
TEST_F(Pictures, APreparedSpriteGivesTheSamePicture) {
    const TexturePtr drawn = Texture::Create(5, 3);
    drawn->SetPixel(4, 2, {0.2f, 0.4f, 0.6f, 0.8f});
    Content::Add("art/Test/Drawn.png", drawn->EncodePng());
    // A PNG's header ends at byte 33, so 40 bytes still tell the size but hold no picture.
    Content::Add("art/Test/Broken.png", drawn->EncodePng().substr(0, 40));

    const Sprite prepared = Sprite::Load("Test/Drawn");
    prepared.Prepare();
    // Preparing twice must give the same picture as preparing once.
    prepared.Prepare();
    EXPECT_TRUE(std::ranges::equal(prepared.GetTexture()->Texels(), drawn->Texels()));
    EXPECT_EQ(prepared.GetTexture()->Name(), "Test/Drawn");

    const Sprite broken = Sprite::Load("Test/Broken");
    broken.Prepare();
    // A file that cannot be decoded becomes a single texel, and its fault is reported here rather
    // than lost in Prepare.
    EXPECT_EQ(broken.GetTexture()->Size(), Vec2(1, 1));
    ExpectFault("Test/Broken");
}

// A template's strip is decoded when it is first wanted, and a texture that code gives goes with a copy.
TEST_F(Pictures, ARawImageTakesADrawingOrATexture) {
    const Ref<Node> strip = Build("<Node size='10 10'><RawImage texture='Test/Flag'/></Node>");
    const Ref<RawImage> image = strip->Get<RawImage>();
    EXPECT_EQ(image->GetTexture(), Sprite::Load("Test/Flag").GetTexture());

    const TexturePtr given = Texture::Create(2, 2);
    image->SetTexture(given);
    EXPECT_EQ(strip->Clone(nullptr)->Get<RawImage>()->GetTexture(), given);
    // Null clears the picture; the image does not go back to the one its markup named.
    image->SetTexture(nullptr);
    EXPECT_EQ(image->GetTexture(), nullptr);
}

TEST_F(Pictures, ACameraProjectsBothWays) {
    Screen::SetSize({200, 400});
    Build(R"(<Node tag="MainCamera" position="1 2 3" euler="0 90 0"><Camera fov="90"/></Node>)");
    // Turned by 90 degrees the camera looks along +X, with -Z to its right. With a field of view
    // of 90, half the height at distance 10 is 10 units over 200 pixels, so 20 pixels a unit: 100
    // + 2 * 20 = 140 and 200 + 5 * 20 = 300. The third number is the distance ahead.
    const Vec3 ahead10Right2Up5(11, 7, 1), onScreen(140, 300, 10);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(ahead10Right2Up5), onScreen), 1e-3f);
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld(onScreen), ahead10Right2Up5), 1e-3f);

    Camera::Main()->GetNode().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace pw
