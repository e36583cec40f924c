#include <cmath>

#include "assets/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/raw_image.h"

namespace pw {

/// Follows the strip on its node: a blurred copy covers it while it runs too fast for the eye, and it clacks
/// as it settles.
class ReelMotion final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("blur", blur_);
        fields("clack", clack_);
    }

private:
    // In turns of the strip a second.
    static constexpr float kSettledSpeed = 0.06f, kSharpSpeed = 1, kBlurredSpeed = 3;

    void OnStart() override {
        strip_ = GetNode().Get<RawImage>();
        offset_ = strip_->UvRect().y;
    }

    void OnLateFrame() override {
        if (Time::Delta() <= 0) return;
        const Rect window = strip_->UvRect();
        const float speed = std::abs(window.y - std::exchange(offset_, window.y)) / Time::Delta();
        const float blurred = glm::smoothstep(kSharpSpeed, kBlurredSpeed, speed);
        strip_->SetAlpha(1 - blurred);
        blur_->SetAlpha(blurred);
        blur_->SetUvRect(window);

        const bool running = speed > kSettledSpeed;
        if (std::exchange(running_, running) && !running) AudioManager::Instance().PlayEffect(clack_);
    }

    Ref<RawImage> strip_, blur_;
    AudioClip clack_;
    float offset_ = 0;
    bool running_ = false;
};

PW_COMPONENT(ReelMotion);

}  // namespace pw
