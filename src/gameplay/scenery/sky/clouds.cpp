/*
 * Builds a grid of noise, turns its high cells into particles and moves them along +Z in timed
 * steps. OnStart has to find the emitter, set the threshold and fill the noise before Createps
 * reads them; UpdateOldps then drifts and renews the particles. PlaceParticle stores base colours
 * and sizes, which ChangeColor and ChangeSize combine with the slider values, so those sliders
 * need no new particles. Tell passes changes on to the listeners on the child "Shadow".
 */
#include "gameplay/scenery/sky/clouds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/maths/random.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/settings.h"
#include "gameplay/scenery/sky/scatter.h"

namespace pw {
namespace {

constexpr float kDriftInterval = 0.05f;
constexpr float kDensitySteps = 10;
constexpr float kRenewalShare = 0.05f;  // of a particle's lifetime
constexpr float kLeastNoiseForSize = 0.6f;
// Room for the largest field: 500,000 cells with two particles on each.
constexpr int kMostParticles = 1'000'000;
constexpr int kSpriteSeeds = 6;

float Slider(Panel& panel, float x, std::string_view label, float value, float min, float max) {
    panel.Label({x, 25, 200, 20}, label, {0, 0, 0});
    return panel.Slider({x, 45, 130, 20}, value, min, max);
}

float WholeSlider(Panel& panel, float x, std::string_view label, float value) {
    return std::ceil(Slider(panel, x, label, std::ceil(value), 1, 10));
}

// Stores the new value as it compares, so a second call with the same value reports no change.
bool Changed(float value, float& applied) { return std::exchange(applied, value) != value; }

float AsByte(float channel) { return std::round(std::clamp(channel, 0.f, 1.f) * 255) / 255; }

}  // namespace

PW_COMPONENT(Clouds);

void Clouds::CalcSpeed() {
    if (show_gui) {
        // A day speed of 0.2 gives a lifetime of 6 / 0.2 = 30 and 0.5 x 0.04 = 0.02 cells a
        // second, which is 0.4 units at a scale of 20. The values set for both fields are
        // replaced.
        clouds_lifetime = lifetime_base / day_speed;
        speed_k_value = 0.5f * day_speed * day_speed;
    }
    speed_k = speed_k_value * clouds_scale;
}

void Clouds::CalcNoise() {
    if (noise) noise->FillWithNoise({xOrg, yOrg}, scale);
}

void Clouds::Createps() {
    if (!noise) return;
    size_t count = 0;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row) {
            if (!FormsCloud(column, row)) continue;
            // Particles are numbered without gaps, and the same number indexes Colors, cls_size,
            // Rand and the emitter's list.
            for (int layer = 0; layer < depth; ++layer) PlaceParticle(count++, column, row, layer);
        }
    // Drops what is left over from an earlier, fuller layer.
    emitter_->particles.resize(count);
    Tell(&CloudListener::SetNoise);
    Tell(&CloudListener::SetSpeed);
    // PlaceParticle sets neither colour nor size on the particle itself, so these two calls must
    // follow it.
    ChangeColor();
    ChangeSize();
}

void Clouds::ChangeColor() {
    for (size_t n = 0; n < Colors.size() && n < emitter_->particles.size(); ++n) {
        // Starts from the stored colour and not the particle's own, so moving a slider back
        // restores the earlier look.
        const auto [r, g, b, a] = Colors[n];
        emitter_->particles[n].color = {AsByte(r - darkness_extra), AsByte(g - darkness_extra),
                                        AsByte(b - darkness_extra), AsByte(a + transparency_extra)};
    }
}

void Clouds::ChangeSize() {
    for (size_t n = 0; n < cls_size.size() && n < emitter_->particles.size(); ++n)
        emitter_->particles[n].size = cloud_size_extra * cls_size[n];
}

void Clouds::UpdateOldps() {
    if (!noise) return;
    // Measures the time since the last step, so a late call still covers the right distance.
    delta_t = float(Time::Now() - std::exchange(old_t, Time::Now()));
    const float step = speed_k * delta_t, frontEdge = GetNode().Position().z + Span() / 2;
    // Kept within one layer length, in step with the shadow texture, which repeats after the same
    // distance.
    distance_covered = std::fmod(distance_covered + step, Span());
    Tell(&CloudListener::SetDistance);
    for (Particle& particle : emitter_->particles) {
        particle.position.z += step;
        // A particle with a lifetime of 6 is renewed once less than 0.3 is left. Only then may it
        // jump back by a layer length, so until that moment it can drift past the front edge.
        if (particle.remaining >= kRenewalShare * particle.lifetime) continue;
        particle.remaining = particle.lifetime;
        if (particle.position.z > frontEdge) particle.position.z -= Span();
    }
}

void Clouds::Describe(Fields& fields) {
    fields("density", density);
    fields("quality", quality);
    fields("height", height);
    fields("width", width);
    fields("clouds_scale", clouds_scale);
    fields("clouds_size", clouds_size);
    fields("clouds_lifetime", clouds_lifetime);
    fields("lifetime_base", lifetime_base);
    fields("speed_k_value", speed_k_value);
    fields("darkness_max", darkness_max);
    fields("distance_covered", distance_covered);
}

void Clouds::OnStart() {
    // The negated comparisons also refuse NaN.
    if (quality < 1 || !(clouds_scale > 0) || !(density >= 0))
        throw std::invalid_argument("clouds need a quality and a scale above 0, and a density of at least 0");
    FindParts();
    // Comes before the sizes are multiplied below, since the constructor refuses a bad width or
    // height.
    noise = std::make_shared<CloudField>(width, height);
    // PlaceParticle indexes these lists without a check, so they need room for a layer in which
    // each cell forms a cloud: 128 x 128 x 2 = 32,768.
    const size_t most = size_t(height) * width * depth;
    Rand.resize(most);
    Colors.resize(most);
    cls_size.resize(most);

    transparency_extra = 0.5f;
    show_gui = true;
    SetDensity(density);
    treshold_old = treshold;
    emitter_->maxParticles = kMostParticles;
    emitter_->startRotation = Random::Float(0, 360);
    // PlaceParticle writes positions that include the node's own, hence world space; spent
    // particles are renewed by UpdateOldps.
    emitter_->inWorld = emitter_->keepSpent = true;
    xOrg += randomSeed_x = Random::Int(1, 1000);
    yOrg += randomSeed_y = Random::Int(1, 1000);
    // Without this the first step would cover all the time since the clock's zero.
    old_t = Time::Now();

    CalcSpeed();
    CalcNoise();
    Createps();
    CallRepeatedly(&Clouds::UpdateOldps, kDriftInterval, kDriftInterval);
}

void Clouds::OnPanel(Panel& panel) {
    if (!show_gui || !Settings::kDevelopment.IsOn()) return;

    SetDensity(WholeSlider(panel, 10, "Clouds Density:", density * kDensitySteps) / kDensitySteps);
    // SetDensity derives the threshold from the density, so comparing the threshold is enough to
    // notice a moved slider.
    if (Changed(treshold, treshold_old)) Createps();

    darkness_extra = Slider(panel, 150, "Clouds Darkness:", darkness_extra, 0, 1);
    if (Changed(darkness_extra, darkness_extra_old)) ChangeColor();

    transparency_extra = Slider(panel, 300, "Clouds Transparency:", transparency_extra, -0.5f, 0.5f);
    if (Changed(transparency_extra, transparency_extra_old)) {
        ChangeColor();
        Tell(&CloudListener::ChangeShadow_transparency);
    }

    cloud_size_extra = Slider(panel, 450, "Clouds Size:", cloud_size_extra, 0.5f, 2);
    if (Changed(cloud_size_extra, cloud_size_extra_old)) ChangeSize();

    day_speed = WholeSlider(panel, 600, "Clouds Speed and lifetime:", day_speed);
    if (Changed(day_speed, day_speed_old)) {
        CalcSpeed();
        // Lifetimes are handed out only in PlaceParticle, so a new one needs new particles.
        Createps();
    }
}

// Without a shadow the clouds still drift.
void Clouds::FindParts() {
    emitter_ = GetNode().Get<ParticleEmitter>();
    if (!emitter_) throw std::invalid_argument("clouds need a ParticleEmitter on their node");
    shadow_ = Child("Shadow");
    if (shadow_ && !shadow_->Query<CloudListener>())
        Faults::Report("path", shadow_->Path() + " has no Shadows");
}

void Clouds::SetDensity(float share) {
    density = share;
    treshold = 1 - density;
    particle_creation_k_value = density * kDensitySteps;
}

// The denser the layer, the larger its particles and the fewer of them it takes.
bool Clouds::FormsCloud(int column, int row) const {
    // At a density of 1 and a quality of 10 the draw runs from 0 to about 31.6, so roughly a third
    // of the cells pass; at a density of 0.3 it stays under 10 and all of them do. A density of 0
    // must fail here, as PlaceParticle would divide by 1 - treshold = 0.
    return density > 0 && (*noise)(column, row) >= treshold &&
           Random::Float(0, particle_creation_k_value * 10 / std::sqrt(float(quality))) < 10;
}

void Clouds::PlaceParticle(size_t n, int column, int row, int layer) {
    // The height above the threshold as a share of what is possible: a cell of 0.75 over a
    // threshold of 0.5 gives 0.5.
    const float cell = (*noise)(column, row), thickness = (cell - treshold) / (1 - treshold);
    const float share = std::clamp(thickness, 0.f, 1.f), grey = 1 - darkness_max * share;
    // At a darkness_max of 0.45 the grey falls from 1 in the thinnest cells to 0.55 in the
    // thickest.
    Colors[n] = {grey, grey, grey, std::lerp(0.6f, Random::Float(0.1f, 0.6f), share)};
    const float bulk = std::max(cell, kLeastNoiseForSize);
    cls_size[n] =
        2 * clouds_size * Random::Float(3, 5) * bulk * bulk * std::pow(particle_creation_k_value, 0.4f);
    Rand[n] = RandomPointInBall() / 2.f;

    const int middleColumn = width / 2, middleLayer = depth / 2, middleRow = height / 2;
    // With two layers, layer - middleLayer is -1 or 0, and the thickness scales the height, so
    // thin cells lie flat.
    Vec3 offset(clouds_scale * (column - middleColumn),
                2 * clouds_scale * (Random::Unit() + layer - middleLayer) * thickness,
                distance_covered + clouds_scale * (row - middleRow));
    if (offset.z > Span()) offset.z -= Span();

    auto& particles = emitter_->particles;
    // Numbers rise by one from 0, so a missing particle is always the next to append.
    Particle& particle = n < particles.size() ? particles[n] : particles.emplace_back();
    particle.position = GetNode().Position() + offset + Rand[n];
    particle.lifetime = Random::Float(2 * clouds_lifetime / 3, 4 * clouds_lifetime / 3);
    // Random remaining times spread the renewals out, so the layer does not jump back all at once.
    particle.remaining = std::lerp(0.1f, particle.lifetime, Random::Unit());
    // The minimum of 1 avoids a remainder by zero when the emitter has no sprites.
    particle.sprite = Random::Int(0, kSpriteSeeds) % std::max(int(emitter_->sprites.size()), 1);
    particle.rotation = Random::Float(-180, 180);
}

void Clouds::Tell(void (CloudListener::*message)()) {
    // Listeners are found by their interface, so other components on the child are passed over,
    // and without a child nothing happens.
    for (int i = 0; shadow_ && i < shadow_->ComponentCount(); ++i)
        if (auto* listener = dynamic_cast<CloudListener*>(&shadow_->ComponentAt(i))) (listener->*message)();
}

}  // namespace pw
