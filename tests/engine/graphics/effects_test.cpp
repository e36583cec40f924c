/*
 * Draws small scenes on a screen of 100 by 100 pixels and compares single texels of the result
 * with exact colours. A test adds its shaders and materials to Content by name, builds nodes from
 * markup that refer to those names, and reads pixels through At. Since At captures again at each
 * call, a change made between two expectations, such as a shorter beam or a disabled effect, shows
 * in the next one without a frame being run. The noise test at the end uses no scene.
 */
#include "engine/base/maths/noise.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/projector.h"
#include "engine/graphics/effects/screen_effect.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/vector_line.h"
#include "support/engine_test.h"

namespace pw {
namespace {

constexpr Texel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Texel kWhite{255, 255, 255, 255};

class Invert final : public ScreenEffect {
    // The material is found by name, so a test has to add "Invert" before the effect first draws.
    const Material& OnRenderImage() override { return *Material::Load("Invert"); }
};

/// A camera that looks along +Z, with the origin at pixel (50, 50) and ten pixels to a unit.
class DrawingEffects : public EngineTest {
protected:
    DrawingEffects() {
        Screen::SetSize({100, 100});
        Content::Add("models/Cube.xml", "<Model><Box glow='true'/></Model>");
        // An orthographic size of 5 is half the height in units: 10 units over 100 pixels give the
        // scale that the expected pixels rely on.
        camera = Build("<Node position='0 0 -10'><Camera orthographic='true' size='5' clear='Color'/></Node>")
                     ->Get<Camera>();
    }

    static void AddMaterial(const std::string& name, const std::string& shader,
                            const std::string& values = "") {
        Content::Add("shaders/" + name + ".glsl", shader);
        Content::Add("materials/" + name + ".xml",
                     "<Material shader='" + name + "'>" + values + "</Material>");
    }

    // Here y counts upwards while the captured rows start at the top: At(75, 80) reads row 19,
    // texel 1975.
    static Texel At(int x, int y) { return Graphics::Capture()->Texels()[(99 - y) * 100 + x]; }

    Ref<Camera> camera;
};

TEST_F(DrawingEffects, AShaderGetsItsMaterialsValuesAndABrokenOneIsAFault) {
    AddMaterial(
        "Halves",
        "uniform float edge; uniform vec4 left; uniform sampler2D right;"
        "vec4 Shade(vec2 uv, vec4 c) { return world.x < edge ? left : texture(right, vec2(0.5, 0.1)); }",
        "<Number name='edge' value='-2'/><Color name='left' value='#00FF00'/>"
        "<Texture name='right' value='Test/Flag'/>");
    Build("<Node scale='8'><MeshRenderer model='Cube' material='Halves'/></Node>");
    // Pixel 25 is about x = -2.5, left of the edge at -2, and takes the colour; pixel 35 is about
    // x = -1.5 and takes the texture.
    EXPECT_EQ(At(25, 50), kGreen);
    EXPECT_EQ(At(35, 50), kRed);

    AddMaterial("Broken", "vec4 Shade(");
    // Stands in front of the first cube, whose near face is at z = -4, so the centre pixel shows
    // what a refused shader gives.
    Build("<Node position='0 0 -6'><MeshRenderer model='Cube' material='Broken'/></Node>");
    EXPECT_EQ(At(50, 50), kWhite);
    ExpectFault("refuses Broken");
}

TEST_F(DrawingEffects, AProjectorPaintsMeshesInItsBeamUpright) {
    Content::Add("materials/Slide.xml", "<Material texture='Test/Flag'/>");
    Build("<Node scale='6'><MeshRenderer model='Cube'/></Node>");
    const Ref<Projector> projector =
        Build("<Node position='2 0 -8'><Projector material='Slide' orthographic='true' size='2'/></Node>")
            ->Get<Projector>();
    // The cube covers pixels 20 to 80 and the beam starts at x = 0, pixel 50. So 40 is on the cube
    // but outside the beam, and 85 is past the cube, where there is nothing to paint.
    EXPECT_EQ(At(60, 62), kRed);
    EXPECT_EQ(At(60, 38), kBlue);
    EXPECT_EQ(At(40, 62), kWhite);
    EXPECT_EQ(At(85, 62), kBlack);
    // From z = -8 the beam now ends at z = -4, short of the cube's face at z = -3.
    projector->farPlane = 4;
    EXPECT_EQ(At(60, 62), kWhite);
}

TEST_F(DrawingEffects, AScreenEffectRedrawsOnlyItsCamerasPicture) {
    AddMaterial("Invert", "vec4 Shade(vec2 uv, vec4 c) { return vec4(1.0 - MainTexture(uv).rgb, 1.0); }");
    Build("<Node position='0 3 0' scale='2'><MeshRenderer model='Cube' color='#FF00FF'/></Node>");
    // The picture fills the right half, so the middle of the view moves to pixel 75 and pixel 25
    // belongs to no camera.
    camera->viewport = {0.5f, 0, 0.5f, 1};
    const Ref<Invert> effect = camera->GetNode().Add<Invert>();
    EXPECT_EQ(At(75, 80), kGreen);
    EXPECT_EQ(At(75, 20), kWhite);
    EXPECT_EQ(At(25, 20), kBlack);
    effect->SetEnabled(false);
    EXPECT_EQ(At(75, 20), kBlack);
}

TEST_F(DrawingEffects, VectorLinesHaveTheirWidthInPixelsAndCanLieBehindMeshes) {
    const Ref<VectorLine> line = VectorLine::Create("Line", VectorLine::Kind::Continuous, 4);
    line->points = {{10, 50, 0}, {90, 50, 0}, {90, 90, 0}};
    // Two colours for three points: one for each stretch between neighbours.
    line->colors = {{1, 0, 0}, {0, 0, 1}};
    line->Redraw();
    Build("<Node scale='2'><MeshRenderer model='Cube'/></Node>");
    // Four pixels around y = 50 are rows 48 to 51, so row 52 is the first one clear of the line.
    EXPECT_EQ(At(50, 51), kRed);
    EXPECT_EQ(At(20, 52), kBlack);
    EXPECT_EQ(At(90, 70), kBlue);

    // Once it is drawn by the camera, the line runs through the cube at z = 0 and is hidden from
    // pixel 40 to 60.
    VectorLine::SetCanvasCamera(camera);
    EXPECT_EQ(At(50, 51), kWhite);
    EXPECT_EQ(At(20, 51), kRed);
}

TEST(Noise, IsSmoothAndFillsItsRange) {
    float least = 1, most = 0;
    for (float y = -9; y < 9; y += 0.13f)
        for (float x = -9; x < 9; x += 0.05f) {
            const float value = PerlinNoise(x, y);
            ASSERT_NEAR(value, PerlinNoise(x + 0.05f, y + 0.02f), 0.09f) << x << " " << y;
            least = std::min(least, value);
            most = std::max(most, value);
        }
    EXPECT_NEAR(least, 0.1f, 0.1f);
    EXPECT_NEAR(most, 0.9f, 0.1f);
    // Floats this large have no fraction, and gradient noise has its middle value at whole
    // coordinates.
    EXPECT_EQ(PerlinNoise(1e30f, -1e30f), 0.5f);
}

}  // namespace
}  // namespace pw
