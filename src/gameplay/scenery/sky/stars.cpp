/*
 * Scatters grey dots over a sphere once at the start, as the points of a single vector line, and
 * redraws that line every late frame. Points, widths and colours are filled in step, one of each
 * per star. The other handlers test the line first, as it exists only once the start has got past
 * its checks.
 */
#include "gameplay/scenery/sky/stars.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "gameplay/scenery/sky/scatter.h"

namespace pw {
namespace {

constexpr float kSkyRadius = 100;
constexpr int kMostStars = 1'000'000;

}  // namespace

PW_COMPONENT(CreateStars);

void CreateStars::Describe(Fields& fields) {
    fields("numberOfStars", numberOfStars);
    fields("camera", camera);
}

void CreateStars::OnStart() {
    if (numberOfStars < 0 || numberOfStars > kMostStars)
        throw std::invalid_argument(fmt::format("a sky cannot have {} stars", numberOfStars));
    if (!camera) camera = Camera::Main();
    if (!camera) throw std::invalid_argument("stars need a main camera");

    stars = VectorLine::Create("Stars", VectorLine::Kind::Points, 1);
    stars->inWorld = true;
    for (int i = 0; i < numberOfStars; ++i) {
        stars->points.push_back(RandomPointOnSphere() * kSkyRadius);
        stars->widths.push_back(Random::Float(1.5f, 2.5f));
        const float grey = Random::Float(0.25f, 1);
        stars->colors.push_back({grey, grey, grey});
    }
    VectorLine::SetCanvasCamera(camera);
    // One unit inside the far plane keeps the canvas from being clipped: 1000 gives 999.
    VectorLine::SharedCanvas().SetPlaneDistance(camera->farPlane - 1);
    stars->Redraw();
}

void CreateStars::OnLateFrame() {
    if (stars) stars->Redraw();
}

void CreateStars::OnDestroy() {
    if (stars) stars->GetNode().Destroy();
}

void CreateStars::Show(bool shown) {
    if (stars) stars->SetEnabled(shown);
}

}  // namespace pw
