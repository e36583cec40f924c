/*
 * Runs a particle system on one component. Each frame OnFrame moves and ages the live particles,
 * then, while a round is playing, adds the ones the burst and the rate have earned. Drawing takes
 * one of two ways: Draw turns each quad to the camera, while DrawFlat lays them in the plane of a
 * canvas, and ChooseWhoDraws settles which applies. That choice also decides how directions are
 * picked and whether particles live in world space, so it has to be made before any are emitted.
 */
#include "engine/world/particle_emitter.h"

#include <algorithm>

#include "engine/base/maths/random.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas_particles.h"

namespace pw {
namespace {

constexpr float kFullTurn = glm::two_pi<float>();

float EitherWay(float most) { return Random::Float(-most, most); }

// A length of 0 counts as already complete, so a fade of 0 means no fade and nothing is divided by
// zero.
float Ramp(float value, float length) { return length > 0 ? std::clamp(value / length, 0.f, 1.f) : 1; }

}  // namespace

PW_COMPONENT(ParticleEmitter);

void ParticleEmitter::Play() {
    playing_ = burstDue_ = true;
    // Time below zero is the delay still to run.
    roundTime_ = -delay;
    owed_ = 0;
}

void ParticleEmitter::Emit(int count) {
    // Particles beyond the limit are dropped, not saved for later.
    for (; count > 0 && int(particles.size()) < maxParticles; --count) particles.push_back(NewParticle());
}

void ParticleEmitter::DrawFlat(DrawList& list) const {
    if (particles.empty()) return;
    Prepare(list);
    for (const Particle& particle : particles) AddQuad(list, particle, particle.position);
}

Bounds ParticleEmitter::ParticleBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        bounds.Include(particle.position - particle.size / 2);
        bounds.Include(particle.position + particle.size / 2);
    }
    return bounds;
}

Bounds ParticleEmitter::WorldBounds() const {
    // Particles left behind already hold world positions; the node's matrix would move them twice.
    return LeavesBehind() ? ParticleBounds() : ParticleBounds().Transformed(GetNode().WorldMatrix());
}

// `emitting` and `keepSpent` have no field here, as they are switches for code.
void ParticleEmitter::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("play", playOnEnable);
    fields("unscaled", unscaledTime);
    fields("max", maxParticles);
    fields("area", area);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", startSpeed);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("in-world", inWorld);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("lifetime", startLifetime);
    fields("size", startSize);
    fields("end-scale", endScale);
    fields("rotation", startRotation);
    fields("spin", spin);
    fields("flutter", flutter);
    fields("fade-in", fadeIn);
    fields("fade-out", fadeOut);
    fields("variety", variety);
}

void ParticleEmitter::OnEnable() {
    // Comes first, as Play leads to particles whose space depends on the answer.
    ChooseWhoDraws();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    FlatRenderer::OnDisable();
    Stop();
    particles.clear();
}

void ParticleEmitter::OnFrame() {
    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    // Moving comes before emitting, so a new particle is first drawn where it was born, with its
    // whole life ahead.
    Advance(seconds);
    if (playing_) EmitDue(seconds);
}

void ParticleEmitter::Draw(DrawList& list, const Camera* camera) {
    if (particles.empty()) return;
    const Mat4 toWorld = LeavesBehind() ? Mat4(1) : GetNode().DrawMatrix();
    // The node's rotation is left out and its scale is taken from the X axis alone, so quads face
    // the camera and stay undistorted.
    Mat4 facing = glm::mat3_cast(camera->GetNode().Rotation()) * glm::length(Vec3(toWorld[0]));
    Prepare(list);
    for (const Particle& particle : particles) {
        facing[3] = toWorld * Vec4(particle.position, 1);
        list.SetTransform(facing);
        // The matrix already carries the position, so the quad is centred on zero.
        AddQuad(list, particle, Vec2(0));
    }
}

void ParticleEmitter::Advance(float seconds) {
    // Exponential decay slows particles alike at any frame rate: a drag of 2 over half a second
    // keeps about 0.37 of the speed, in one step or many.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - Vec3(0, gravity * seconds, 0);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remaining -= seconds;
    }
    // When kept, a spent particle's time runs below zero, where Ramp holds it at the end of its
    // life.
    if (!keepSpent)
        std::erase_if(particles, [](const Particle& particle) { return particle.remaining <= 0; });
}

void ParticleEmitter::EmitDue(float seconds) {
    // Cuts off the delay, so a frame that straddles its end pays only for the time after it.
    const float before = std::max(roundTime_, 0.f);
    roundTime_ += seconds;
    if (roundTime_ < 0) return;

    // A round that does not loop earns nothing past its duration. A looping one is paid for the
    // overshoot here, and the remainder kept below starts the next round without paying for it
    // again.
    owed_ += rate * ((loop ? roundTime_ : std::min(roundTime_, duration)) - before);
    // At a rate of 10, a frame of 0.25 s earns 2.5: two come out now and 0.5 is carried over.
    const int earned = int(owed_), atOnce = std::exchange(burstDue_, false) ? burst : 0;
    owed_ -= earned;
    // What was earned is used up even while `emitting` is off, so switching it on releases no
    // backlog.
    if (emitting) Emit(earned + atOnce);

    if (roundTime_ < duration) return;
    // Looping makes the burst due again on the next frame; otherwise the round ends here.
    playing_ = burstDue_ = loop;
    roundTime_ = duration > 0 ? std::fmod(roundTime_, duration) : 0;
}

Particle ParticleEmitter::NewParticle() const {
    // A variety of 0.3 gives from 0.7 to 1.3 times the value.
    const auto varied = [this](float value) { return value * (1 + EitherWay(variety)); };
    Particle particle{.position = Vec3{EitherWay(area.x), EitherWay(area.y), EitherWay(area.z)} / 2.f,
                      .color = colors.empty() ? Color() : colors[Random::Int(0, int(colors.size()))],
                      .size = varied(startSize),
                      .rotation = spin == 0 ? startRotation : EitherWay(180),
                      .spin = EitherWay(spin),
                      .lifetime = varied(startLifetime),
                      .sprite = Random::Int(0, int(sprites.size()))};
    const float speed = varied(startSpeed);
    particle.velocity = RandomDirection() * speed;
    particle.remaining = particle.lifetime;
    // Converted once at birth, so later moves of the node do not touch it. The velocity is turned
    // but not scaled.
    if (LeavesBehind()) {
        particle.position = GetNode().ToWorld(particle.position);
        particle.velocity = GetNode().Rotation() * particle.velocity;
    }
    return particle;
}

Vec3 ParticleEmitter::RandomDirection() const {
    // A zero direction cannot be normalised, so it means up.
    const Vec3 middle = direction == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(direction);
    // On a canvas the direction only swings about Z, which keeps it in the plane.
    if (onCanvas_) return FromEuler({0, 0, EitherWay(spread)}) * middle;
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding its middle. A spread of 90 gives half a sphere, 180 the whole.
    const float along = Random::Float(std::cos(glm::radians(spread)), 1), round = Random::Float(0, kFullTurn);
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    return Quat(Vec3(0, 0, 1), middle) * Vec3(across * std::cos(round), across * std::sin(round), along);
}

void ParticleEmitter::AddQuad(DrawList& list, const Particle& particle, Vec2 center) const {
    // The unsigned comparison also catches a negative index; such a particle is drawn as a plain
    // square.
    const Sprite sprite = size_t(particle.sprite) < sprites.size() ? sprites[particle.sprite] : Sprite();
    const float lived = 1 - Ramp(particle.remaining, particle.lifetime);
    const float halfWidth = particle.size * glm::mix(1.f, endScale, lived) / 2;
    float halfHeight = sprite ? halfWidth * sprite.Size().y / sprite.Size().x : halfWidth;
    // The cosine squeezes the height to nothing and on to negative, which flips the picture as if
    // it turned over.
    if (flutter != 0) halfHeight *= std::cos(particle.remaining * flutter * kFullTurn);

    const float angle = glm::radians(particle.rotation);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * halfWidth;
    const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * halfHeight;
    // With a fade-out of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half its
    // alpha.
    const Color color =
        particle.color.WithAlpha(particle.color.a * Ramp(lived, fadeIn) * Ramp(1 - lived, fadeOut));
    const DrawVertex corners[] = {{center - right - up, {0, 1}, color},
                                  {center - right + up, {0, 0}, color},
                                  {center + right + up, {1, 0}, color},
                                  {center + right - up, {1, 1}, color}};
    list.AddQuads(sprite.GetTexture(), corners);
}

// Runs on enabling and again whenever the parent changes. Hiding the renderer on a canvas keeps
// the particles from being drawn twice.
void ParticleEmitter::ChooseWhoDraws() {
    onCanvas_ = bool(GetNode().GetInParents<Canvas>());
    if (onCanvas_) GetNode().GetOrAdd<CanvasParticles>();
    SetShown(!onCanvas_);
}

}  // namespace pw
