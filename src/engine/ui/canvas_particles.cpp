/*
 * Passes the extent and drawing of a graphic on to the node's ParticleEmitter, looked up at each
 * call; without one the extent is empty and nothing is drawn.
 */
#include "engine/ui/canvas_particles.h"

#include "engine/scene/node.h"
#include "engine/world/particle_emitter.h"

namespace pw {

PW_COMPONENT(CanvasParticles);

Rect CanvasParticles::Extent() const {
    const Ref<ParticleEmitter> emitter = GetNode().Get<ParticleEmitter>();
    const Bounds bounds = emitter ? emitter->ParticleBounds() : Bounds();
    return bounds.Empty() ? Rect() : Rect::Between(bounds.min, bounds.max);
}

void CanvasParticles::Draw(DrawList& list) {
    if (const Ref<ParticleEmitter> emitter = GetNode().Get<ParticleEmitter>()) emitter->DrawFlat(list);
}

}  // namespace pw
