#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/pools/pool_item.h"
#include "engine/scene/node.h"

namespace pw {

class Animator;
class CAsset;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;
class ParticleScaler;
class SkinnedMeshRenderer;
class IPooledComponent;

/// One instance of a template that the pool hands out, with its parts looked up once.
class CPooledInstance {
public:
    /// How an emitter was when the instance was made.
    struct ParticleInitState {
        bool EmmitState;
        float StartSize, StartLifeTime, StartSpeed;
        Vec3 LocalScale;
        Ref<Node> Trans;
    };

    /// Retains the template's asset, if there is one, until UnInitialize.
    void Initialize(std::string templateKey, Node& go, CAsset* asset);

    /// Destroys the object.
    void UnInitialize();

    // The pool's steps.
    void OnCreate();
    void OnGet();
    void OnRecycle();
    void OnPrepare();

    void PlayAllParticles();
    void StopAllParticles();

    /// Moves every node of the instance that has another tag to the layer that no camera shows.
    void HideGameObjWithNoTag(std::string_view tag);

    /// Takes only a component that is an IPooledComponent.
    void AddCachedComponent(Ref<Component> component, bool defaultEnabled = true);

    template <class T>
    Ref<T> GetCachedComponentByType(bool canBeSubClass = false) const {
        for (const Ref<Component>& cached : m_cachedComponents)
            if (T* found = cached.As<T>().Get(); found && (canBeSubClass || typeid(*found) == typeid(T)))
                return found;
        return nullptr;
    }

    Ref<Node> sceneObject;
    std::vector<Ref<ParticleEmitter>> Particles;
    std::vector<ParticleInitState> ParticleInitStates;
    std::vector<Ref<ParticleScaler>> ParticleScalers;
    std::vector<Ref<MeshRenderer>> MeshRenderers;  // without the skinned ones
    std::vector<Ref<SkinnedMeshRenderer>> SkinnedRenderers;
    std::vector<Ref<LineRenderer>> LineRenderers;
    Ref<Animator> mecAnim;  // the engine has no older animation component beside it

    std::string m_templateKey;  // the template's path
    Vec3 m_defaultScale{1};
    bool m_isInit = true;  // still as the template made it
    bool m_inUse = false;

private:
    void Tell(void (IPooledComponent::*step)());

    std::vector<Ref<Component>> m_cachedComponents;
    PoolItemHandle<CAsset> bundle;
};

}  // namespace pw
