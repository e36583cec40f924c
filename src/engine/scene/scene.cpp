/*
 * Holds the live nodes under one stage node and calls their components' hooks in passes. A
 * component waits in starting_ until RunStartHooks starts it and puts it on the three frame lists,
 * which RunHooks walks and prunes. Requested destruction gathers in doomed_ until
 * CarryOutDestruction. The application hooks walk the tree instead, so they also reach created
 * components that have not started.
 */
#include "engine/scene/scene.h"

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/templates.h"
#include "engine/scene/lifetime/remains.h"

namespace pw {
namespace {

// Goes depth first in child order: a node is tried before its children, and an inactive node hides
// its whole subtree. The parent itself is not tried.
template <class Matches>
Ref<Node> FirstActive(Node& parent, const Matches& matches) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.ChildAt(i);
        if (!child.Active()) continue;
        if (matches(child)) return child;
        if (const Ref<Node> found = FirstActive(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() : stage_(Node::MakeLoose("")) { stage_->isStage_ = stage_->activeInHierarchy_ = true; }

Scene::~Scene() {
    stage_->EndTree();
    Remains::Free();
}

Scene& Scene::Current() { return PerRun<Scene>(); }

Ref<Node> Scene::Find(std::string_view nameOrPath) {
    // A path is left to Node::Find, so the skipping of inactive subtrees in FirstActive applies to
    // plain names only.
    if (nameOrPath.starts_with('/')) return stage_->Find(nameOrPath);
    return FirstActive(*stage_, [&](const Node& node) { return node.Name() == nameOrPath; });
}

Ref<Node> Scene::FindTagged(std::string_view tag) {
    return FirstActive(*stage_, [&](const Node& node) { return node.Tag() == tag; });
}

bool Scene::Load(std::string_view templatePath) {
    const Ref<Node> prototype = Templates::Load(templatePath);
    if (!prototype) return false;
    const std::shared_ptr<Node> root = prototype->CloneLoose();
    // The old nodes go only once the copy exists, so a template that fails to load leaves the
    // scene as it was. They go before the new ones are attached, so the loop cannot meet those.
    for (const Ref<Node>& node : stage_->Children())
        if (node && !node->kept_) node->DestroyNow();

    // All enter before the first creation hook runs, so that each can find the others.
    for (const auto& node : std::exchange(root->children_, {})) {
        // The exchange has emptied the loose root's list, so from here the stage alone is the
        // parent. New nodes come after the kept ones.
        node->parent_ = stage_.get();
        stage_->children_.push_back(node);
        node->MarkMoved();
        node->MarkActive();
    }
    stage_->RefreshComponents();
    return true;
}

void Scene::RunStartHooks() {
    // A start hook may create more components; they start in the same pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        // Copied, since OnStart may add to starting_ and so move its elements.
        const Ref<Component> component = starting_[i];
        // A component that is not running is dropped with started_ still false, so it must be
        // queued again to start. One that is queued twice starts once.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Guarded("start hook", [&] { component->OnStart(); });
        // It joins all three lists whatever it implements; RunHooks takes it off those whose bit
        // is missing from its hooks_.
        for (List* list : {&stepping_, &framing_, &lateFraming_}) list->push_back(component);
    }
    starting_.clear();
}

void Scene::RunHooks(List& list, Component::Hook hook, void (Component::*run)()) {
    for (const Ref<Component>& listed : list) {
        Component* component = listed.Get();
        if (!component || !component->running_) continue;
        Guarded("frame hook", [&] { (component->*run)(); });
    }
    // Pruned after the walk, since erasing during it would invalidate the iteration. A component
    // that has the hook but is not running stays listed.
    std::erase_if(list, [hook](const Ref<Component>& listed) { return !listed || !(listed->hooks_ & hook); });
}

void Scene::RunPhysicsHooks() { RunHooks(stepping_, Component::kPhysicsStep, &Component::OnPhysicsStep); }
void Scene::RunFrameHooks() { RunHooks(framing_, Component::kFrame, &Component::OnFrame); }
void Scene::RunLateHooks() { RunHooks(lateFraming_, Component::kLateFrame, &Component::OnLateFrame); }

void Scene::CarryOutDestruction() {
    // By index, since destroying one object may add others to doomed_; they go in the same pass.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        const Ref<Object> object = doomed_[i];
        if (const Ref<Node> node = object.As<Node>())
            node->DestroyNow();
        else if (const Ref<Component> component = object.As<Component>())
            component->GetNode().RemoveComponent(*component);
    }
    doomed_.clear();
    Remains::Free();
}

template <class Send>
void Scene::Broadcast(Send send) {
    for (const Ref<Component>& component : stage_->GetAllInTree<Component>())
        if (component && component->created_ && component->GetNode().ActiveInHierarchy())
            Guarded("application hook", [&] { send(*component); });
}

void Scene::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

// The newest go first, so that what the first scene set up serves their destruction hooks.
void Scene::DestroyAll() {
    while (stage_->ChildCount() > 0) stage_->children_.back()->DestroyNow();
    Remains::Free();
}

}  // namespace pw
