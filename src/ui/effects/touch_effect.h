#pragma once

#include <deque>
#include <vector>

#include "ui/forms/form_component.h"

namespace pw {

class ParticleEmitter;

/// A ring of effects, each switched off a second after it was taken.
class UITouchEffect final : public CUIComponent {
public:
    void Initialize(Ref<CUIForm> formScript) override;
    void CustomUpdate() override;

    /// The next effect, playing; the oldest if all are in use. None, with a fault, if none can be made.
    Ref<ParticleEmitter> GetEffect();

    void Describe(Fields& fields) override;

    Ref<Node> effectTemplate;
    int maxEffectNum = 5;

private:
    struct Effect {
        Ref<Node> root;
        double startTime = 0;
    };

    void OnDisable() override;
    void EndOldest();

    std::vector<Effect> effects_;
    size_t m_effectPlayIndex = 0;
    std::deque<size_t> m_useEffects;  // the running ones, oldest first
};

}  // namespace pw
