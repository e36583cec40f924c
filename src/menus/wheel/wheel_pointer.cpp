#include <cmath>

#include "assets/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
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
    static constexpr float kFlickDegrees = 26;
    static constexpr float kSpringRate = 14;

    wheelRewardType Sector() const { return WheelRules::SectorAt(-wheel_->LocalEuler().z); }

    void OnStart() override { sector_ = Sector(); }

    void OnLateFrame() override {
        flick_ *= std::exp(-kSpringRate * Time::Delta());
        if (std::exchange(sector_, Sector()) != Sector()) {
            flick_ = kFlickDegrees;
            AudioManager::Instance().PlayEffect(click_);
        }
        GetNode().SetLocalEuler({0, 0, flick_});
    }

    Ref<Node> wheel_;
    AudioClip click_;
    wheelRewardType sector_{};
    float flick_ = 0;
};

PW_COMPONENT(WheelPointer);

}  // namespace pw
