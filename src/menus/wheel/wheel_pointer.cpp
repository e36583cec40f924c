#include <algorithm>
#include <cmath>

#include "assets/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "menus/wheel/wheel_rules.h"

namespace pw {

/// The lucky wheel's pointer: each peg that passes flicks it aside with a click.
class WheelPointer final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("wheel", wheel_);
        fields("click", click_);
    }

private:
    static constexpr float kWidestFlick = 26;
    static constexpr float kFlickForSpeed = 0.12f;  // a creeping peg must not blur where the wheel stops
    static constexpr float kSpringRate = 14;

    void OnLateFrame() override {
        if (Time::Delta() <= 0) return;
        const float before = std::exchange(turn_, -wheel_->LocalEuler().z);
        flick_ *= std::exp(-kSpringRate * Time::Delta());
        if (WheelRules::SectorAt(before) != WheelRules::SectorAt(turn_)) {
            const float speed = glm::mod(turn_ - before, 360.f) / Time::Delta();
            flick_ = std::min(kWidestFlick, speed * kFlickForSpeed);
            AudioManager::Instance().PlayEffect(click_);
        }
        GetNode().SetLocalEuler({0, 0, flick_});
    }

    Ref<Node> wheel_;
    AudioClip click_;
    float turn_ = 0, flick_ = 0;  // degrees
};

PW_COMPONENT(WheelPointer);

}  // namespace pw
