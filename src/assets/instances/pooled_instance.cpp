/*
 * Wraps one cloned template for the pool: Initialize looks up its parts and retains the asset,
 * OnGet and OnRecycle switch it on and off, and UnInitialize destroys it and lets the asset go.
 * Components that implement IPooledComponent are collected once and told of each step through
 * Tell. The cached lists are a snapshot of the tree at Initialize, so emitters or renderers added
 * later are not in them.
 */
#include "assets/instances/pooled_instance.h"

#include "assets/instances/particle_scaler.h"
#include "assets/loading/asset.h"
#include "core/utility/scene_objects.h"
#include "engine/animation/animator.h"
#include "engine/base/faults.h"
#include "engine/scene/layers.h"
#include "engine/world/particle_emitter.h"
#include "engine/world/renderers/line_renderer.h"
#include "engine/world/renderers/skinned_mesh_renderer.h"

namespace pw {

void CPooledInstance::Initialize(std::string templateKey, Node& go, CAsset* asset) {
    m_templateKey = std::move(templateKey);
    sceneObject = go;
    m_defaultScale = go.LocalScale();
    m_isInit = true;
    m_inUse = false;
    bundle = asset;
    // The instance itself is the referrer, so UnInitialize must release with the same `this`.
    if (asset) asset->Retain(this);

    m_cachedComponents.clear();
    // Every component is offered, and AddCachedComponent keeps those that implement
    // IPooledComponent.
    for (const Ref<Component>& component : go.GetAllInTree<Component>()) AddCachedComponent(component);
    Particles = go.GetAllInTree<ParticleEmitter>();
    ParticleScalers = go.GetAllInTree<ParticleScaler>();
    SkinnedRenderers = go.GetAllInTree<SkinnedMeshRenderer>();
    MeshRenderers = go.GetAllInTree<MeshRenderer>();
    // The lookup by MeshRenderer also yields skinned renderers; without this step they would stand
    // in both lists.
    std::erase_if(MeshRenderers, [](Ref<MeshRenderer> mesh) { return bool(mesh.As<SkinnedMeshRenderer>()); });
    LineRenderers = go.GetAllInTree<LineRenderer>();
    // The object's own animator: one deeper in the tree animates a part, and is that part's to drive.
    mecAnim = go.Get<Animator>();

    ParticleInitStates.clear();
    // Entries run parallel to `Particles`: the state at index i belongs to the emitter at index i.
    for (const Ref<ParticleEmitter>& emitter : Particles)
        ParticleInitStates.push_back({emitter->emitting, emitter->startSize, emitter->startLifetime,
                                      emitter->startSpeed, emitter->GetNode().LocalScale(),
                                      emitter->GetNode()});
}

void CPooledInstance::UnInitialize() {
    if (sceneObject) sceneObject->Destroy();
    // An instance made without an asset has an empty handle and releases nothing. Clearing the
    // handle afterwards keeps a second call from releasing again.
    if (bundle) bundle.handle()->Release(this, true);
    bundle = nullptr;
}

void CPooledInstance::OnCreate() { Tell(&IPooledComponent::OnCreatePooled); }

// The object is activated before its components are told, so their hooks run on an active node.
// OnRecycle mirrors this and deactivates last, while `m_inUse` is already false during its hooks.
void CPooledInstance::OnGet() {
    Utility::SetActiveEx(sceneObject, true);
    Tell(&IPooledComponent::OnGet);
    m_inUse = true;
}

void CPooledInstance::OnRecycle() {
    m_inUse = false;
    Tell(&IPooledComponent::OnRecycle);
    Utility::SetActiveEx(sceneObject, false);
}

void CPooledInstance::OnPrepare() { Utility::SetActiveEx(sceneObject, false); }

void CPooledInstance::PlayAllParticles() {
    // The list is from Initialize, so an emitter may be gone by now; empty references are skipped.
    for (const Ref<ParticleEmitter>& emitter : Particles)
        if (emitter) emitter->Play();
}

void CPooledInstance::StopAllParticles() {
    for (const Ref<ParticleEmitter>& emitter : Particles)
        if (emitter) emitter->Stop();
}

void CPooledInstance::HideGameObjWithNoTag(std::string_view tag) {
    if (!sceneObject) return;
    // The root is visited as well, and is hidden too if its tag differs.
    sceneObject->ForEachInTree([&](Node& node) {
        if (node.Tag() != tag) node.SetLayer(kHideLayer);
    });
}

void CPooledInstance::AddCachedComponent(Ref<Component> component, bool /*defaultEnabled*/) {
    if (dynamic_cast<IPooledComponent*>(component.Get())) m_cachedComponents.push_back(component);
}

void CPooledInstance::Tell(void (IPooledComponent::*step)()) {
    // Walks by index and reads the size again each time, because a hook may add a cached component
    // and so move the vector's storage. An empty reference casts to null and is skipped. Each hook
    // has its own Guarded call.
    for (size_t i = 0; i < m_cachedComponents.size(); ++i)
        if (auto* component = dynamic_cast<IPooledComponent*>(m_cachedComponents[i].Get()))
            Guarded("pooled component", [&] { (component->*step)(); });
}

}  // namespace pw
