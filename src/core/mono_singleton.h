#pragma once

#include "core/singleton.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace pw {

/// Base of a component of which the first one created is the instance; later ones switch themselves off.
template <class T>
class CMonoSingleton : public Component {
public:
    /// Throws while there is no instance.
    static T& Instance() {
        if (!HasInstance()) detail::ThrowNoInstance(typeid(T));
        return static_cast<T&>(**mInstance);
    }
    static bool HasInstance() { return static_cast<bool>(*mInstance); }

protected:
    virtual void Init() {}
    virtual void UnInit() {}

    void OnCreate() override {
        if (HasInstance()) return SetEnabled(false);
        *mInstance = this;
        Init();
    }
    void OnDestroy() override { Resign(); }
    void OnQuit() override { Resign(); }

    bool IsTheInstance() const { return mInstance->Get() == this; }

private:
    void Resign() {
        if (!IsTheInstance()) return;
        UnInit();
        *mInstance = nullptr;
    }

    static inline RunValue<Ref<Component>> mInstance;
};

/// Base of a component that is found in the scene, or else added to it, on first use. It is kept
/// across scenes. Main thread only.
template <class T>
class SingletonMono : public Component {
public:
    static T& Instance() {
        if (!HasInstance()) *_instance = FindOrAdd();
        return static_cast<T&>(**_instance);
    }
    static T& GetInstance() { return Instance(); }
    static bool HasInstance() { return static_cast<bool>(*_instance); }

    void DestroyInstance() {
        if (!HasInstance()) return;
        UnInit();
        Destroy();
        dismissed_ = true;
        *_instance = nullptr;
    }

protected:
    virtual void Init() {}
    virtual void UnInit() {}

    void OnCreate() override {
        Init();
        GetNode().KeepAcrossScenes();
    }

private:
    static Ref<T> FindOrAdd() {
        Scene& scene = Scene::Current();
        for (const Ref<T>& found : scene.Stage().GetAllInTree<T>())
            if (found->GetNode().ActiveInHierarchy() && !found->dismissed_) return found;

        constexpr const char* kCarrier = "SingletonManager";
        const Ref<Node> carrier = scene.Find(kCarrier);
        return (carrier ? carrier : Node::Create(kCarrier))->template Add<T>();
    }

    static inline RunValue<Ref<Component>> _instance;
    bool dismissed_ = false;  // it stays in the scene until the frame's destruction point
};

}  // namespace pw
