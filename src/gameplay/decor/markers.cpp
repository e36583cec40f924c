// Small behaviours that templates put on the level's markers and pickups.
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "engine/world/renderers/renderer.h"

namespace pw {

/// Keeps its node facing the main camera.
class Flow final : public Component {
    void OnFrame() override {
        if (const Ref<Camera> camera = Camera::Main()) GetNode().SetRotation(camera->GetNode().Rotation());
    }
};

/// Spins its node half a turn a second.
class carTipItem final : public Component {
    void OnStart() override { Tweens::Spin(GetNode(), {0, -180, 0}, 1).Linear().Loops(); }
};

/// One ring of a ripple: each time it is shown, its mesh widens and fades away.
class RippleRing final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("delay", delay_);
        fields("seconds", seconds_);
    }

private:
    void OnEnable() override {
        Show(0);
        Tweens::Value(this, 0.f, 1.f, seconds_, {this, &RippleRing::Show}).After(delay_);
    }
    void OnDisable() override { Tweens::KillOn(this); }

    void Show(float progress) {
        const Ref<Renderer> ring = GetNode().Get<Renderer>();
        ring->SetEnabled(progress > 0 && progress < 1);
        ring->material.color.a = 1 - progress * progress * progress;
        GetNode().SetLocalScale({progress, 1, progress});
    }

    float delay_ = 0;
    float seconds_ = 0.7f;
};

PW_COMPONENT(Flow);
PW_COMPONENT(carTipItem);
PW_COMPONENT(RippleRing);

}  // namespace pw
