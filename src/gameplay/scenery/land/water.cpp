/*
 * Animates water in two independent ways. WaterWave keeps the resting vertices and rewrites the
 * heights of its own mesh from them on each frame. WaterWave2 leaves the mesh alone and shifts the
 * offset of its renderer's own material at intervals.
 */
#include "gameplay/scenery/land/water.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(WaterWave);
PW_COMPONENT(WaterWave2);

void WaterWave::Describe(Fields& fields) {
    fields("scale", scale);
    fields("speed", speed);
    fields("isMultiply", isMultiply);
}

void WaterWave::OnStart() {
    renderer_ = GetNode().Get<MeshRenderer>();
    if (!renderer_ || !renderer_->GetMesh()) throw std::invalid_argument("waves need a mesh on their node");
    // The copy keeps the waves out of other nodes that show the same mesh.
    mesh = std::make_shared<Mesh>(*renderer_->GetMesh());
    baseVertex = mesh->vertices;
    renderer_->SetMesh(mesh);
}

void WaterWave::OnFrame() {
    if (!mesh || !renderer_) return;
    // Whole turns are dropped while the value is still a double; a large time cast to float would
    // make the waves jerk.
    const auto phase = float(std::fmod(Time::Now() * speed, glm::two_pi<double>()));
    std::vector<MeshVertex>& nowVertex = mesh->vertices;
    for (size_t i = 0; i < baseVertex.size(); ++i) {
        const Vec3 base = baseVertex[i].position;
        // Two crossing swells add up to 2 at most, so a scale of 0.5 lifts by up to 1 unit, and
        // the single swell by half that.
        const float lift = isMultiply ? std::sin(phase + base.x + base.z)
                                      : std::sin(phase + base.x) + std::sin(phase + base.z);
        // Starts from the resting height, so no error builds up over the frames.
        nowVertex[i].position.y = base.y + lift * scale;
    }
    renderer_->NoteMeshEdited();
}

void WaterWave2::Describe(Fields& fields) {
    fields("scrollSpeed", scrollSpeed);
    fields("maxTime", maxTime);
}

void WaterWave2::OnCreate() {
    renderer_ = GetNode().Get<Renderer>();
    if (!renderer_) throw std::invalid_argument("a current needs a renderer on its node");
    renderer_->OwnMaterial();
}

void WaterWave2::OnFrame() {
    goTime += Time::Delta();
    if (goTime < maxTime || !renderer_) return;
    goTime = 0;
    MoveV();
}

// The offset comes from the clock and not from a sum of steps, so uneven steps do not change the
// speed of the flow.
void WaterWave2::MoveV() { myMaterial().offset = {-float(Time::Now() * scrollSpeed), 0}; }

}  // namespace pw
