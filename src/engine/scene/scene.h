#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pw {

/// The tree of all live nodes, and the lists through which the frame reaches their components.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// The unseen parent of the top-level nodes; walk it to see everything.
    Node& Stage() { return *stage_; }

    /// The first active node of that name, or the node at a path that starts with "/".
    Ref<Node> Find(std::string_view nameOrPath);

    /// The first active node with that tag.
    Ref<Node> FindTagged(std::string_view tag);

    /// The first `T` on an active node.
    template <class T>
    Ref<T> FindComponent() {
        for (const Ref<T>& found : stage_->GetAllInTree<T>())
            if (found->GetNode().ActiveInHierarchy()) return found;
        return nullptr;
    }

    /// Replaces the scene with the children of a template's root; kept nodes stay. The old nodes go at
    /// once, so call it between frames or from a kept node. False when the template cannot be loaded.
    bool Load(std::string_view templatePath);

    // The engine's side.
    void RunStartHooks();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void CarryOutDestruction();
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    void DestroyAll();

private:
    friend class Component;
    friend class Node;

    using List = std::vector<Ref<Component>>;

    void AwaitStart(Component& component) { starting_.emplace_back(component); }
    void RequestDestruction(Object& object) { doomed_.emplace_back(object); }
    static void RunHooks(List& list, Component::Hook hook, void (Component::*run)());

    template <class Send>
    void Broadcast(Send send);

    std::shared_ptr<Node> stage_;
    List starting_, stepping_, framing_, lateFraming_;
    std::vector<Ref<Object>> doomed_;
};

}  // namespace pw
