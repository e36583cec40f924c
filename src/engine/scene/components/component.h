#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/lifetime/callback.h"
#include "engine/scene/lifetime/ref.h"
#include "engine/scene/routines/routine.h"

namespace pw {

class Fields;
class Node;

enum class RoutineId { None };

/// A behaviour or a look that a node owns. Register it with PW_COMPONENT to use it in templates.
///
/// Every hook runs inside a guard: an exception becomes a fault and the frame goes on.
class Component : public Object {
public:
    /// The node that carries this component. Throws once the component is destroyed.
    Node& GetNode() const;

    /// The descendant of its node at a child path; a missing one is a fault.
    Ref<Node> Child(std::string_view path) const;

    /// The component of a descendant; a missing one is a fault. Needs node.h.
    template <class T>
    Ref<T> Child(std::string_view path) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Asks for this component alone to be destroyed at the frame's destruction point.
    void Destroy();

    /// Lists the fields that a template may set. They are also all that a clone copies.
    /// An override calls its base's first.
    virtual void Describe(Fields&) {}

    // Delayed calls run on game time and end with their owner; hiding its node does not stop them.
    void CallLater(Action action, float seconds);

    template <class T>
    void CallLater(void (T::*method)(), float seconds) {
        CallLater(Bind(method), seconds);
    }
    /// For what must not be lost, such as a reward that the player has earned: a delayed call that runs at
    /// once instead when its owner ends first, or its form closes, or the run ends.
    void CallSurely(Action action, float seconds);

    template <class T>
    void CallSurely(void (T::*method)(), float seconds) {
        CallSurely(Bind(method), seconds);
    }

    /// Runs now the pending sure calls of the components in this node's tree.
    static void HastenSureCalls(const Node& root);

    template <class T>
    void CallRepeatedly(void (T::*method)(), float first, float interval) {
        Schedule(Bind(method), first, interval);
    }
    template <class T>
    void CancelCalls(void (T::*method)()) {
        CancelCalls(Bind(method));
    }
    template <class T>
    bool IsCallPending(void (T::*method)()) {
        return IsCallPending(Bind(method));
    }
    void CancelCalls(const Action& action);
    void CancelCalls();
    bool IsCallPending(const Action& action) const;

    /// Runs the routine to its first wait. It ends with its owner; hiding the node does not stop it.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();

protected:
    /// Once, when its node is first active in the hierarchy; parents come before their children.
    /// The template's fields are set and its whole tree exists.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first frame hook or physics step that it gets.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only after OnCreate. The whole tree being destroyed still exists during these hooks.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Notices for the layout and drawing of running components.
    virtual void OnRectResized() {}
    virtual void OnChildrenChanged() {}  // one was added, removed, reordered, resized, shown or hidden
    virtual void OnParentChanged() {}    // of its node or an ancestor

private:
    friend class Node;
    friend class Scene;

    enum Hook { kFrame = 1, kLateFrame = 2, kPhysicsStep = 4 };

    // Override these three freely. Left alone, each takes the component off its list, so that the
    // thousands of components without per-frame work cost nothing.
    virtual void OnFrame() { hooks_ &= ~kFrame; }
    virtual void OnLateFrame() { hooks_ &= ~kLateFrame; }
    virtual void OnPhysicsStep() { hooks_ &= ~kPhysicsStep; }

    template <class T>
    Action Bind(void (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    void Schedule(Action action, float delay, float interval);

    /// Runs whichever of OnCreate, OnEnable and OnDisable the present state calls for.
    void Refresh();
    void RunDestroyHooks();

    Node* node_ = nullptr;
    int hooks_ = kFrame | kLateFrame | kPhysicsStep;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
};

namespace detail {

using ComponentFactory = std::shared_ptr<Component> (*)();

template <class T>
std::shared_ptr<Component> MakeComponent() {
    // One control block type for all components keeps them quick to compile.
    return std::shared_ptr<Component>(static_cast<Component*>(new T()));
}

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);

}  // namespace detail

/// Makes a component known to templates and to cloning under its class name. Put it in the .cpp file.
#define PW_COMPONENT(Type)                                 \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::pw::detail::RegisterComponent(#Type, typeid(Type), &::pw::detail::MakeComponent<Type>)

}  // namespace pw
