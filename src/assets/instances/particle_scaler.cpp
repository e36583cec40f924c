/*
 * Rescales an effect by multiplying the values of its emitters and trails by the ratio between the
 * wanted scale and the one applied last. `prevScale` carries that earlier scale from call to call,
 * so it must match what the effect's values already hold. OnGet sets the starting point for each
 * use, and RevertApplyScale returns to it through the same scaling path.
 */
#include "assets/instances/particle_scaler.h"

#include "engine/scene/components/fields.h"
#include "engine/world/particle_emitter.h"
#include "engine/world/renderers/line_renderer.h"

namespace pw {

PW_COMPONENT(ParticleScaler);
PW_COMPONENT(ParticleSystemPoolComponent);

// An unchanged scale returns early, which also spares the emitters a restart. From 1 to 2 the
// factor is 2 and a speed of 3 becomes 6; from 2 to 0.5 it is 0.25 and the speed becomes 1.5,
// which is 3 at scale 0.5.
void ParticleScaler::CheckAndApplyScale() {
    if (particleScale == prevScale || particleScale <= 0) return;
    // The node takes the absolute scale, while the values below are multiplied by the relative
    // factor.
    if (alsoScaleGameobject) GetNode().SetLocalScale(particleScale);
    const float factor = particleScale / std::exchange(prevScale, particleScale);
    for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInTree<ParticleEmitter>()) {
        emitter->startSpeed *= factor;
        emitter->startSize *= factor;
        emitter->gravity *= factor;
        emitter->Play();
    }
    for (const Ref<TrailRenderer>& trail : GetNode().GetAllInTree<TrailRenderer>()) {
        trail->startWidth *= factor;
        trail->endWidth *= factor;
    }
}

void ParticleScaler::RevertApplyScale() {
    particleScale = initScale;
    CheckAndApplyScale();
}

void ParticleScaler::OnGet() {
    // OnStart and the pool can both call this for one use; the flag lets the first call through
    // until OnRecycle clears it.
    if (std::exchange(m_gotten, true)) return;
    initScale = particleScale;
    if (scriptGenerated)
        CheckAndApplyScale();  // from the scale applied last, so that reuse does not multiply it
    else if (particleScale > 0)
        prevScale = particleScale;
}

void ParticleScaler::Describe(Fields& fields) {
    fields("scale", particleScale);
    fields("alsoScaleNode", alsoScaleGameobject);
    fields("scriptGenerated", scriptGenerated);
}

void ParticleSystemPoolComponent::Describe(Fields& fields) { fields("cache", cache); }

}  // namespace pw
