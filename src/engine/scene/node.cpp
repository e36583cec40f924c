/*
 * Keeps the scene tree in shape: a node owns its children and components through shared pointers,
 * while parent_ is a plain back pointer that Adopt sets and Detach clears. Create, Clone and
 * SetParent hang a node in the tree through Adopt, which settles its place and active state before
 * the new parent's components are told. Changes of structure or visibility raise a counter held
 * per run, so that a reader can compare revisions instead of walking the tree. Destruction takes
 * two passes, hooks first and then the taking apart, and hands the memory to Remains because a
 * hook may still be running in it.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"
#include "engine/scene/lifetime/remains.h"
#include "engine/scene/lifetime/scratch.h"
#include "engine/scene/scene.h"

namespace pw {
namespace {

struct TreeRevisions {
    uint64_t latest = 1;
};

std::string TypeName(const std::type_info& type) {
    // The demangler returns memory from malloc, so it is released with free, or null when it
    // fails, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

Node* Step(Node& node, std::string_view step) {
    if (step.empty() || step == ".") return &node;
    if (step == "..") return node.Parent().Get();
    // "#2" gives index 2. If no number can be read after the "#", the whole step is compared with
    // the names instead.
    const auto index = step.front() == '#' ? ParseNumber<int>(step.substr(1)) : std::nullopt;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (index ? i == *index : node.ChildAt(i).Name() == step) return &node.ChildAt(i);
    return nullptr;
}

/// Lists the components that are shown and hidden with the node, parents first.
void ListDependents(const Node& node, std::vector<Ref<Component>>& list) {
    for (int i = 0; i < node.ComponentCount(); ++i) list.emplace_back(node.ComponentAt(i));
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.ChildAt(i).Active()) ListDependents(node.ChildAt(i), list);
}

}  // namespace

std::shared_ptr<Node> Node::MakeLoose(std::string name) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Node> node(new Node);
    node->name_ = std::move(name);
    return node;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    const std::shared_ptr<Node> node = MakeLoose(std::move(name));
    if (parent) {
        node->layer_ = parent->layer_;
        // The rectangle is made before Adopt, which then applies it under the new parent.
        if (parent->rect_) node->Rect();
    }
    (parent ? *parent : Scene::Current().Stage()).Adopt(node);
    return node.get();
}

void Node::Destroy() { Scene::Current().RequestDestruction(*this); }

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

std::string Node::Path() const { return (Parent() ? parent_->Path() : "") + "/" + name_; }

void Node::SetLayerOfTree(int layer) {
    ForEachInTree([layer](Node& node) { node.layer_ = layer; });
}

uint64_t Node::TreeRevision() {
    // Reading does not create the counter: 0 means that no change has been noted in this run, and
    // the first one noted gives 2.
    const TreeRevisions* revisions = PerRunIfMade<TreeRevisions>();
    return revisions ? revisions->latest : 0;
}

void Node::NoteTreeChange() { ++PerRun<TreeRevisions>().latest; }

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    NoteTreeChange();
    RefreshActive();
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

// All flags first, then all hooks, so that each hook sees the tree as it will be.
void Node::RefreshActive() {
    // A node without a parent counts as inactive, so a loose tree stays so until it is adopted. If
    // the flag already fits, nothing below can differ either.
    if (activeInHierarchy_ == (active_ && parent_ && parent_->activeInHierarchy_)) return;
    MarkActive();
    RefreshComponents();
}

void Node::MarkActive() {
    activeInHierarchy_ = active_ && parent_ && parent_->activeInHierarchy_;
    // A child whose own flag is off is already inactive in the hierarchy, as is all below it, so
    // its branch is left alone.
    for (const auto& child : children_)
        if (child->active_) child->MarkActive();
}

void Node::RefreshComponents() {
    // Listed before the first hook, which may hide or move a node that has yet to hear of the change.
    Scratch<Ref<Component>> dependents;
    ListDependents(*this, *dependents);
    for (const Ref<Component>& component : *dependents)
        if (component) component->Refresh();
}

void Node::Notify(void (Component::*notice)()) {
    // Walked by index with the size read each time, since a notice may add components and so move
    // the list.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component& component = *components_[i]; component.running_)
            Guarded("scene notice", [&] { (component.*notice)(); });
}

void Node::NotifyResized() {
    Notify(&Component::OnRectResized);
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

Node& Node::Root() { return Parent() ? parent_->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::Adopt(std::shared_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(child);
    NoteTreeChange();
    // The matrix and rectangle are settled before RefreshActive, whose hooks may ask where the
    // node is.
    child->MarkMoved();
    if (child->rect_) child->rect_->Apply();
    child->RefreshActive();
    Notify(&Component::OnChildrenChanged);
}

// Leaves activeInHierarchy_ as it was. A move between two active parents therefore finds no change
// in Adopt, and the components are not hidden and shown again.
std::shared_ptr<Node> Node::Detach() {
    // Taken first, because erasing the parent's entry may drop the last other owner.
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, self);
        NoteTreeChange();
        parent->Notify(&Component::OnChildrenChanged);
    }
    return self;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlace) {
    Node& target = parent ? *parent : Scene::Current().Stage();
    if (&target == parent_) return;
    // A loop in the tree would make the recursive walks endless.
    if (target.IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put under itself");

    // Read before Detach clears parent_, after which these would give values without the old
    // parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 size = rect_ ? rect_->Size() : Vec2(0);
    target.Adopt(Detach());
    if (keepWorldPlace) {
        if (rect_) rect_->SetSize(size);
        SetPosition(position);
        // Setting the rotation recomputes the Euler angles from the quaternion, so an unchanged
        // one is left alone to keep the angles as they were set.
        if (Rotation() != rotation) SetRotation(rotation);
        const Vec3 above = target.WorldScale();
        // A world scale of 6 under a parent of 2 becomes 3. On an axis where the parent's scale is
        // 0 the local scale stays, instead of being divided by zero.
        SetLocalScale(glm::mix(scale / above, local_.scale, glm::equal(above, Vec3(0))));
    }
    // The pose saved before the physics step was relative to the old parent, so it must not be
    // blended with the new one.
    movedInStep_ = -1;
    ForEachInTree([](Node& node) { node.Notify(&Component::OnParentChanged); });
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 takes the
    // other branch and gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    NoteTreeChange();
    parent_->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Find(std::string_view path) const {
    auto* node = const_cast<Node*>(this);
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The slash goes with the step, and the minimum covers the last step, which has none. A
        // leading slash yields an empty step, which stays on the same node.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        node = Step(*node, step);
    }
    return node;
}

Ref<Node> Node::Child(std::string_view path) const {
    const Ref<Node> child = Find(path);
    if (!child) Faults::Report("path", fmt::format("{} has no child {}", Path(), path));
    return child;
}

void Node::ReportMissing(const std::type_info& type) const {
    Faults::Report("path", fmt::format("{} has no {}", Path(), TypeName(type)));
}

Component& Node::Attach(std::shared_ptr<Component> component) {
    component->node_ = this;
    components_.push_back(component);
    component->Refresh();
    return *component;
}

void Node::RemoveComponent(Component& component) {
    // Keeps the component alive through its own hooks and past the erase below, which drops the
    // node's ownership.
    Remains::Keep(component.shared_from_this());
    component.RunDestroyHooks();
    component.EndLife();
    component.node_ = nullptr;
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

// A hook saves a node by moving it out of the tree before its turn. After that it ends wherever it is.
// Parents are told first, and each child's whole tree before its next sibling.
void Node::DestroyNow() {
    Scratch<Ref<Node>> told;
    Scratch<std::pair<Ref<Node>, const Node*>> waiting;  // with the parent that it must still have
    waiting->emplace_back(*this, nullptr);
    while (!waiting->empty()) {
        const auto [listed, parent] = waiting->back();
        waiting->pop_back();
        // A hook of an earlier sibling may have moved this node elsewhere; its parent then differs
        // from the one noted, and it is spared with all under it.
        if (!listed || (parent && listed->parent_ != parent)) continue;
        // A hook may end this node at once, but its memory remains.
        Node& node = *listed;
        told->push_back(listed);
        for (size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->RunDestroyHooks();
        // The children as the hooks left them; the first is told first.
        for (size_t i = node.children_.size(); i-- > 0;) waiting->emplace_back(*node.children_[i], &node);
    }
    // Ending the first node ends all still under it, so those references are empty by their turn.
    // One still set was moved out after its hooks ran.
    for (const Ref<Node>& node : *told)
        if (node) node->EndTree();
}

void Node::EndTree() {
    Remains::Keep(Detach());
    // What was added since the hooks ran has its own now, and those may add more.
    while (!components_.empty() || !children_.empty()) {
        // Each turn shortens a list: RemoveComponent erases its component, and a child's EndTree
        // detaches the child from this node.
        if (components_.empty())
            children_.front()->EndTree();
        else
            RemoveComponent(*components_.back());
    }
    activeInHierarchy_ = false;
    EndLife();
}

}  // namespace pw
