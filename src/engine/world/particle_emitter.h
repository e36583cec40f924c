#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/world/renderers/flat_renderer.h"

namespace pw {

/// One speck, in the space of its emitter's node unless that emits into the world.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 1;  // its width
    float rotation = 0;
    float spin = 0;
    float lifetime = 1;
    float remaining = 1;
    int sprite = 0;
};

/// Throws out small pictures that face the viewer: confetti, sparkles, dust, banknotes. Under a canvas
/// it is part of that, and its lengths are canvas units.
class ParticleEmitter final : public FlatRenderer {
public:
    // When.
    int burst = 0;       // at the start of each round
    float rate = 0;      // a second
    float duration = 1;  // of a round
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool emitting = true;  // off, it goes on playing and makes nothing new
    bool unscaledTime = false;
    bool keepSpent = false;  // those whose life is over stay, for code that renews them
    int maxParticles = 1000;

    // Where and how fast.
    Vec3 area{0};  // the size of the box they start in
    Vec3 direction{0, 1, 0};
    float spread = 180;  // the largest angle from the direction
    float startSpeed = 1;
    float gravity = 0;
    float drag = 0;        // the rate at which they lose speed
    bool inWorld = false;  // they stay behind when the node moves; not on a canvas

    // How they look; each picks one sprite and one colour. Without sprites they are plain squares.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    float startLifetime = 1;
    float startSize = 1;
    float endScale = 1;
    float startRotation = 0;
    float spin = 0;     // up to so many degrees a second, either way, from any angle
    float flutter = 0;  // turns a second about their own width, as falling paper
    float fadeIn = 0;   // shares of the lifetime
    float fadeOut = 0.3f;
    float variety = 0.3f;  // the share by which speed, size and lifetime differ

    /// The live ones; code may add, change and remove them.
    std::vector<Particle> particles;

    /// Starts a round. Those still alive stay.
    void Play();

    /// Ends the emission. Those still alive stay.
    void Stop() { playing_ = false; }

    /// Whether it emits, or any particle is alive.
    bool IsPlaying() const { return playing_ || !particles.empty(); }

    void Emit(int count);

    /// Adds the particles to a canvas's list, whose transform is the node's.
    void DrawFlat(DrawList& list) const;

    /// In the particles' own space.
    Bounds ParticleBounds() const;

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { ChooseWhoDraws(); }
    void OnFrame() override;
    void Draw(DrawList& list, const Camera* camera) override;

    void Advance(float seconds);
    void EmitDue(float seconds);
    Particle NewParticle() const;
    Vec3 RandomDirection() const;
    void AddQuad(DrawList& list, const Particle& particle, Vec2 center) const;
    void ChooseWhoDraws();
    bool LeavesBehind() const { return inWorld && !onCanvas_; }

    bool onCanvas_ = false;
    bool playing_ = false;
    bool burstDue_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  // the part of a particle that the rate has earned
};

}  // namespace pw
