/*
 * Runs the scenery components in an engine without the game: clouds with their shadows, terrain,
 * water, a screen ripple, a following camera and a texture baker. Most tests build a few nodes
 * from markup, let frames run so that the components start and move, and then read particles,
 * meshes, materials or captured pictures. Several also check that a component changes only its own
 * copy of a shared asset. The last two cover broken content and the finished samples.
 */
#include "core/utility/files.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/effects/projector.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/input.h"
#include "engine/settings.h"
#include "engine/ui/events/event_system.h"
#include "gameplay/scenery/camera_follow.h"
#include "gameplay/scenery/land/terrain.h"
#include "gameplay/scenery/ripple.h"
#include "gameplay/scenery/sky/cloud_shadows.h"
#include "gameplay/scenery/sky/clouds.h"
#include "gameplay/scenery/tools/texture_baker.h"
#include "support/engine_test.h"

namespace pw {
namespace {

// Builds a cloud layer of 12 by 8 cells, each 20 wide, with its shadows in a child node. The
// references are taken before the first frame, and one frame has run when a test gets them.
class Scenery : public EngineTest {
protected:
    /// A layer 160 long, round z = 100.
    void BuildClouds(std::string_view fields = "") {
        const Ref<Node> node = Build(fmt::format(R"(
            <Node position='0 0 100'><ParticleEmitter/><Clouds width='12' height='8' {}/>
              <Node name='Shadow'><Shadows/><Projector material='Scenery/CloudShadow'/></Node>
            </Node>)",
                                                 fields));
        clouds = node->Get<Clouds>();
        emitter = node->Get<ParticleEmitter>();
        shadows = node->Child<Shadows>("Shadow");
        shadowMaterial = node->Child<Projector>("Shadow")->material;
        RunFrames(1);
    }

    void Click(float x, float yFromTop) {
        // Input counts height from the bottom, while the panel's positions are given from the top.
        Input::PostPress({x, Screen::Height() - yFromTop});
        RunFrames(2);
        Input::PostRelease();
        RunFrames(2);
    }

    static TexturePtr Reds(std::initializer_list<float> reds) {
        const TexturePtr texture = Texture::Create(int(reds.size()), 1);
        for (int x = 0; const float red : reds) texture->SetPixel(x++, 0, {red, 0, 0});
        return texture;
    }

    Ref<Clouds> clouds;
    Ref<ParticleEmitter> emitter;
    Ref<Shadows> shadows;
    MaterialPtr shadowMaterial;
};

TEST_F(Scenery, CloudsAndTheirShadowsFormWhereTheNoiseIsHigh) {
    BuildClouds("density='0.3'");
    *clouds->noise = CloudField(12, 8);
    (*clouds->noise)(3, 5) = 1;
    // Only one cell is set, so whatever forms must come from it. Cell (3, 5) lies at x = (3 - 6) *
    // 20 = -60 and z = 100 + (5 - 4) * 20 = 120.
    clouds->Createps();

    ASSERT_EQ(emitter->particles.size(), 2u);
    for (const Particle& particle : emitter->particles) {
        EXPECT_NEAR(particle.position.x, -60, 0.5f);
        EXPECT_NEAR(particle.position.z, 120, 0.5f);
        EXPECT_NEAR(particle.color.r, 0.55f, 0.005f);
        // The tolerance is a quarter of the expected size, so the factor 4 may be anything from 3
        // to 5.
        EXPECT_NEAR(particle.size, 2 * 40 * 4 * 1.552f, 2 * 40 * 1.552f);
    }
    // One dab, centred on texel (6, 10) from the bottom.
    const auto shade = [&](int x, int y) { return shadows->noiseTex->Pixel(x, 15 - y).r; };
    EXPECT_NEAR(shade(6, 10), 0.5f, 0.005f);
    EXPECT_NEAR(shade(8, 10), 0.75f, 0.005f);
    EXPECT_EQ(shade(10, 10), 1);
    // Dabs multiply: a second one of 0.5 on the existing 0.5 leaves 0.25.
    shadows->Circle(6, 10, 40, 0.5f);
    EXPECT_FLOAT_EQ(shadows->pix[10 * 24 + 6].r, 0.25f);
}

TEST_F(Scenery, ACloudGoesBackOnlyAtTheEndOfItsLifeAndNoneIsLost) {
    BuildClouds("lifetime_base='0.05'");
    const size_t count = emitter->particles.size();
    ASSERT_GT(count, 2u);
    clouds->speed_k = 100;
    // Both clouds start beyond the layer's end at 180, but only the second one's life ends within
    // the run. It then goes back by one layer length: 190 + 100 - 160 = 130. The first just drifts
    // on to 290.
    emitter->particles[0] = {.position = {0, 0, 190}, .lifetime = 10, .remaining = 5};
    emitter->particles[1] = {.position = {0, 0, 190}, .lifetime = 10, .remaining = 0.4f};
    RunSeconds(1.02);
    EXPECT_NEAR(emitter->particles[0].position.z, 290, 5);
    EXPECT_NEAR(emitter->particles[1].position.z, 130, 5);

    RunSeconds(1);
    EXPECT_EQ(emitter->particles.size(), count);
    // About 200 has been covered by now, and the distance wraps at the layer's length of 160. The
    // shadow's offset is the same distance as a fraction of the layer.
    EXPECT_NEAR(clouds->distance_covered, 40, 5);
    EXPECT_FLOAT_EQ(shadowMaterial->offset.y, clouds->distance_covered / 160);
}

TEST_F(Scenery, TheCloudsPanelWorksOnlyInDevelopment) {
    BuildClouds();
    // The same click is repeated below with the panel on; here it must change nothing.
    Click(12, 55);
    EXPECT_EQ(clouds->density, 1);
    EXPECT_FLOAT_EQ(clouds->speed_k, 0.4f);

    Settings::kDevelopment.Set("1");
    RunFrames(2);
    // Turning development on already puts other values in place, before anything is clicked.
    EXPECT_FLOAT_EQ(clouds->clouds_lifetime, 6);
    EXPECT_FLOAT_EQ(shadows->speed_k, 10);
    Click(12, 55);
    EXPECT_FLOAT_EQ(shadows->treshold, 0.9f);
    Click(302, 55);
    EXPECT_EQ(shadowMaterial->Number("_Transparency", -1), 0);
    // The panel has to change the projector's own material, as the loaded one is shared with other
    // users.
    EXPECT_EQ(Material::Load("Scenery/CloudShadow")->Number("_Transparency"), 1);
}

TEST_F(Scenery, TerrainTakesItsHeightsFromTheSaturatedTexture) {
    const auto build = [&](TexturePtr heights) {
        const Ref<CreateMountainPlane> plane =
            Build("<Node><CreateMountainPlane cols='2' rows='1' brightnessSaturate='true'/></Node>")
                ->Get<CreateMountainPlane>();
        // The height texture must be in place before the first frame, which builds the mesh.
        plane->mat = std::make_shared<Material>(Material{.textures = {{"_NoiseTex", heights}}});
        RunFrames(1);
        return plane->mr->GetMesh();
    };
    const MeshPtr slope = build(Reds({0.2f, 0.8f}));
    ASSERT_EQ(slope->vertices.size(), 6u);
    EXPECT_THAT(slope->indices, testing::ElementsAre(3, 4, 0, 4, 1, 0, 4, 5, 1, 5, 2, 1));
    // The middle stands at exactly half the right-hand height, which shows that the reds were
    // stretched to the full range: unstretched, 0.5 against 0.8 would put it at 0.625.
    EXPECT_LT(glm::distance(slope->vertices[1].position, Vec3(5, 18.75f, 0)), 0.1f);
    EXPECT_LT(glm::distance(slope->vertices[5].position, Vec3(10, 37.5f, 5)), 0.1f);
    // A texture of a single red has no range to stretch, and the ground must still come out flat
    // with a proper normal.
    EXPECT_EQ(build(Reds({0, 0}))->vertices[1].normal, Vec3(0, 1, 0));
}

TEST_F(Scenery, WavesNeverAccumulateAndLeaveTheSharedModelAlone) {
    Content::Add("models/Pond.xml", "<Model><Quad size='2' at='2 3 0'/></Model>");
    const auto build = [](std::string_view wave) {
        return Build(fmt::format("<Node><MeshRenderer model='Pond'/>{}</Node>", wave))->Get<MeshRenderer>();
    };
    const auto still = build(""), crossed = build("<WaterWave speed='2'/>"),
               diagonal = build("<WaterWave speed='2' isMultiply='true'/>");
    RunFrames(10);
    // Asking for the bounds midway would leave a stale result behind if they were kept; the last
    // check compares them with the mesh as it is then.
    crossed->WorldBounds();
    RunFrames(40);
    const float t = 2 * float(Time::Now());
    const auto first = [](const Ref<MeshRenderer>& renderer) {
        return renderer->GetMesh()->vertices[0].position;
    };
    // The still renderer uses the same model, so its vertex gives the undisturbed position and
    // shows that the waves did not write to it. After 50 frames the heights still follow directly
    // from the time, which they would not if each frame added to the last.
    const Vec3 base = first(still);
    EXPECT_EQ(base.y, 3);
    EXPECT_NEAR(first(crossed).y, 3 + (std::sin(t + base.x) + std::sin(t + base.z)) / 2, 1e-4f);
    EXPECT_NEAR(first(diagonal).y, 3 + std::sin(t + base.x + base.z) / 2, 1e-4f);
    EXPECT_EQ(crossed->WorldBounds().max, crossed->GetMesh()->GetBounds().max);
}

TEST_F(Scenery, ACurrentMovesItsOwnTextureInSteps) {
    const auto river =
        Build("<Node><MeshRenderer material='Scenery/River'/><WaterWave2/></Node>")->Get<MeshRenderer>();
    // Nothing moves in the first 0.05 seconds; by 0.125 the texture has jumped once.
    RunFrames(2, 0.025);
    EXPECT_EQ(river->ShownMaterial().offset.x, 0);
    RunFrames(3, 0.025);
    EXPECT_NEAR(river->ShownMaterial().offset.x, -0.075f * 0.15f, 1e-6f);
    EXPECT_EQ(Material::Load("Scenery/River")->offset.x, 0);
}

TEST_F(Scenery, TheRippleDisturbsOnlyItsRing) {
    Screen::SetSize({100, 100});
    Content::Add("models/Cube.xml", "<Model><Box/></Model>");
    const auto ripple = Build(R"(<Node><Camera/><WaveEffect startPos='0.5 0.9 0 0' waveWidth='0.1'/>
        <Node position='0 0 5'><MeshRenderer model='Cube'/></Node></Node>)")
                            ->Get<WaveEffect>();
    // Leaves time for anything that plays at the start to end, so that the first picture is calm.
    RunSeconds(10, 0.25);
    const TexturePtr calm = Graphics::Capture();
    ripple->Play(0.6f);
    RunSeconds(0.5);
    const TexturePtr disturbed = Graphics::Capture();
    int changed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (calm->Pixel(x, y) == disturbed->Pixel(x, y)) continue;
            // At speed 0.6, half a second gives a radius of 0.3 of the screen, or 30 pixels. The
            // centre is at row 10, since 0.9 is measured from the bottom and rows from the top.
            // The tolerance is the wave's width of 10 pixels and one more.
            ASSERT_NEAR(glm::distance(Vec2(x, y), Vec2(50, 10)), 30, 11) << x << " " << y;
            ++changed;
        }
    // Without this the test would pass if the ripple changed no pixel at all.
    EXPECT_GT(changed, 1000);
}

TEST_F(Scenery, TheCameraFollowsOnlyWhileActiveAndNeverOvershoots) {
    const Ref<Node> camera = Node::Create("Main Camera"), target = Build("<Node position='10 0 0'/>");
    const Ref<BaseCameraFollow> follow =
        Build("<Node><BaseCameraFollow smoothing='20'/></Node>")->Get<BaseCameraFollow>();
    follow->SetTarget(target);
    const auto step = [&](double seconds) {
        RunFrames(1, seconds);
        follow->cameraFollow();
        return camera->Position();
    };
    EXPECT_EQ(step(0.025), Vec3(0));
    follow->SetActiveCamera(true);
    // The camera's place is the target plus (0, 8, -4). A frame covers smoothing * seconds of the
    // way: 20 * 0.025 is half. The next frame would give 2, which is cut to 1, so the camera
    // arrives exactly.
    EXPECT_LT(glm::distance(step(0.025), Vec3(5, 4, -2)), 1e-4f);
    EXPECT_EQ(step(0.1), Vec3(10, 8, -4));
    // With the target gone the camera stays where it is.
    target->Destroy();
    EXPECT_EQ(step(0.1), Vec3(10, 8, -4));
}

TEST_F(Scenery, TheSpaceKeyBakesATextureIntoAFile) {
    namespace fs = std::filesystem;
    Templates::Instantiate("Samples/BakedTexture");
    const fs::path before = fs::current_path();
    // The baker writes below the current folder, so that is moved to the test's own. It is put
    // back before the checks, because a failed ASSERT returns at once and would leave later tests
    // in the wrong place.
    fs::current_path(folder.Path());
    Input::PostKeyStroke(Key::Space);
    RunFrames(3);
    fs::current_path(before);

    const std::vector<fs::path> files(fs::directory_iterator(folder.Path() / BlitToTex::kFolder), {});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("6[0-9]{17}_outTex.jpg"));
    const TexturePtr baked = Texture::Decode(Utility::ReadFile(files[0]).value());
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->Size(), Vec2(128));
    const auto [darkest, brightest] = std::ranges::minmax(baked->Texels(), {}, &Texel::r);
    // A spread of brightness shows that a pattern was baked and not a single colour.
    EXPECT_GT(brightest.r - darkest.r, 100);
}

TEST_F(Scenery, BadInputIsOneClearFault) {
    const std::string heights = "<CreateMountainPlane mat='Scenery/Terrain' ";
    const std::string shadow = "<ParticleEmitter/><Node name='Shadow'><Shadows/></Node>";
    const struct {
        std::string content, fault;
    } cases[] = {
        {heights + "cols='255' rows='255'/>", "at most 65535 vertices"},
        {heights + "cols='2147483647' rows='2147483647'/>", "at most 65535 vertices"},
        {heights + "cols='0'/>", "0 x 250 cells"},
        {"<CreateMountainPlane brightnessSaturate='true'/>", "needs a height texture"},
        {"<Clouds width='4' height='4'/><ParticleEmitter/>", "Shadow"},
        {"<Clouds width='4' height='4'/><ParticleEmitter/><Node name='Shadow'/>", "has no Shadows"},
        {"<Clouds quality='0'/>" + shadow, "a quality"},
        {"<Clouds/>", "ParticleEmitter"},
        {"<Shadows/>", "need Clouds"},
        {"<CreateStars/>", "main camera"},
        {"<CreateStars numberOfStars='-1'/>", "-1 stars"},
        {"<WaterWave/>", "need a mesh"},
        {"<WaterWave2/>", "needs a renderer"},
        {"<UpdateProps/>", "needs a plane"},
    };
    for (const auto& [content, fault] : cases) {
        SCOPED_TRACE(content);
        Build("<Node>" + content + "</Node>");
        RunFrames(8);
        ExpectFault(fault);
    }
    EXPECT_THROW(CloudField(0, 8), std::invalid_argument);
    // The size is refused before the memory for ten billion cells is asked for.
    EXPECT_THROW(CloudField(100'000, 100'000), std::invalid_argument);
}

TEST_F(Scenery, EverySampleDrawsWithoutAFaultAndClosesTheLast) {
    Screen::SetSize({75, 133});
    Node::Create("Events")->Add<EventSystem>();
    Ref<Node> last;
    for (const char* name : {"Clouds", "Terrain", "Stars", "Water", "River", "Ripple", "CuttingPlane",
                             "CameraFollow", "Line", "BakedTexture"}) {
        SCOPED_TRACE(name);
        const Ref<Node> sample = Templates::Instantiate(fmt::format("Samples/{}", name));
        RunFrames(2);
        const TexturePtr picture = Graphics::Capture();
        EXPECT_TRUE(picture->IsOpaque());
        // At least one texel must differ from the first, so a picture of one colour fails.
        EXPECT_LT(std::ranges::count(picture->Texels(), picture->Texels()[0]), 75 * 133);
        // The reference to the previous sample must be empty by now: creating a sample destroys
        // the one before it. In the first round there is none.
        EXPECT_FALSE(std::exchange(last, sample));
        // The cover takes the clicks in the corner, so they do not reach what lies behind the
        // sample.
        EXPECT_EQ(EventSystem::HitTop({2, 2}).node, sample->Child("Cover/Surface"));
        ExpectNoFaults();
    }
}

}  // namespace
}  // namespace pw
