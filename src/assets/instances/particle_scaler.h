#pragma once

#include "assets/instances/pooled_component.h"
#include "engine/scene/node.h"

namespace pw {

class ParticleEmitter;

/// Scales an effect: the particles and trails on its node and under it.
class ParticleScaler final : public Component, public IPooledComponent {
public:
    float particleScale = 1;
    bool alsoScaleGameobject = true;  // the node takes the scale too
    bool scriptGenerated = false;     // the effect was made at scale 1, whatever particleScale says

    /// Applies a change of `particleScale`. A scale of 0 or less is ignored.
    void CheckAndApplyScale();

    /// Back to the scale at which this use began.
    void RevertApplyScale();

    void OnCreatePooled() override {}
    void OnGet() override;
    void OnRecycle() override { m_gotten = false; }
    void Describe(Fields& fields) override;

private:
    void OnStart() override { OnGet(); }

    float prevScale = 1;  // the one applied last
    float initScale = 1;
    bool m_gotten = false;
};

/// Remembers an effect's particles on its root.
class ParticleSystemPoolComponent final : public Component {
public:
    Ref<ParticleEmitter> cache;

    void Describe(Fields& fields) override;
};

}  // namespace pw
