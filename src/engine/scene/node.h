#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"
#include "engine/scene/components/rect_transform.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

/// One object of the scene tree: a name, a place, its components and its children.
class Node final : public Object {
public:
    /// A new, empty node under `parent` or at the top of the scene. Under a UI node it has a rectangle.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    /// A copy of this tree, with the same name and local placing, under `parent` or at the top.
    /// Components get their described fields; references into the tree point into the copy.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    /// Asks for this tree to be destroyed at the frame's destruction point.
    void Destroy();
    void DestroyChildren();

    /// Spares the top-level tree that holds this node when another scene is loaded.
    void KeepAcrossScenes() { Root().kept_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The names from the top of the scene, as "/UIRoot/Canvas/Mask".
    std::string Path() const;

    /// The path of the template that this node is the root of, or empty.
    const std::string& TemplatePath() const { return templatePath_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);

    /// The node's own flag.
    bool Active() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree.

    /// None at the top of the scene.
    Ref<Node> Parent() const { return parent_ && !parent_->isStage_ ? parent_ : nullptr; }
    Node& Root();
    void SetParent(Ref<Node> parent, bool keepWorldPlace = true);

    /// Whether this is `ancestor` or lies under it.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& ChildAt(int index) const { return *children_.at(static_cast<size_t>(index)); }

    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;

    int SiblingIndex() const;

    /// Later siblings draw on top. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

    /// The node at a path of child names, active or not, or none. A step may also be "." or "..", or
    /// "#2" for the third child.
    Ref<Node> Find(std::string_view path) const;

    /// As Find, but a missing node is a fault.
    Ref<Node> Child(std::string_view path) const;

    template <class T>
    Ref<T> Child(std::string_view path) const {
        const Ref<Node> child = Child(path);
        const Ref<T> component = child ? child->Get<T>() : nullptr;
        if (child && !component) child->ReportMissing(typeid(T));
        return component;
    }

    /// Visits this node and all under it, active or not, parents first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
    }

    // Components.

    /// Adds a component; on an active node its creation hook has run when this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Attach(detail::MakeComponent<T>()));
    }
    Component& Attach(std::shared_ptr<Component> component);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(static_cast<size_t>(index)); }

    /// The first component that is a `T`, or null. `T` may be an interface; do not keep the pointer.
    template <class T>
    T* Query() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return Query<T>();
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent_)
            if (T* found = node->Query<T>()) return found;
        return nullptr;
    }

    /// The first `T` on this node or under it, depth first, active or not.
    template <class T>
    Ref<T> GetInTree() const {
        if (T* found = Query<T>()) return found;
        for (const auto& child : children_)
            if (const Ref<T> found = child->GetInTree<T>()) return found;
        return nullptr;
    }

    /// Every `T` on this node and under it, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() {
        std::vector<Ref<T>> all;
        ForEachInTree([&](const Node& node) {
            for (const Ref<T>& found : node.GetAll<T>()) all.push_back(found);
        });
        return all;
    }

    // The place, relative to the parent and in the world.

    Vec3 LocalPosition() const { return local_.position; }
    void SetLocalPosition(Vec3 position);

    /// Reads back as it was set.
    Vec3 LocalEuler() const { return euler_; }
    void SetLocalEuler(Vec3 degrees);

    Quat LocalRotation() const { return local_.rotation; }
    void SetLocalRotation(Quat rotation);

    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);

    Quat Rotation() const;
    void SetRotation(Quat rotation);

    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);

    /// The product of the scales above, which is exact only without skew.
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The world matrix to draw with: what the last physics step moved is blended from where it was.
    Mat4 DrawMatrix() const;

    bool HasRect() const { return rect_ != nullptr; }

    /// The node's anchored rectangle; a node without one gets it now.
    RectTransform& Rect();

    /// Grows whenever a node is added, removed, reordered, shown or hidden, or a component starts or stops
    /// running: whatever may change the order in which a canvas draws its graphics.
    static uint64_t TreeRevision();

    /// Tells the node's running components that an animation has just written to the node.
    void NotifyAnimated() { Notify(&Component::OnAnimated); }

    /// For a change that TreeRevision counts.
    static void NoteTreeChange();

private:
    friend class RectTransform;
    friend class Scene;
    friend class TemplateReader;

    struct Pose {
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};

        Mat4 Matrix() const;
    };
    using CloneMap = std::vector<std::pair<const Object*, Object*>>;

    Node() = default;
    static std::shared_ptr<Node> MakeLoose(std::string name);

    std::shared_ptr<Node> CopyTree(CloneMap& copies) const;
    std::shared_ptr<Node> CloneLoose() const;
    void Adopt(std::shared_ptr<Node> child);
    std::shared_ptr<Node> Detach();
    void RefreshActive();
    void MarkActive();
    void RefreshComponents();
    void Notify(void (Component::*notice)());
    void NotifyResized();
    void ReportMissing(const std::type_info& type) const;
    void RemoveComponent(Component& component);
    void DestroyNow();
    void EndTree();

    void MoveTo(Vec3 position);
    void BeforeMove();
    void MarkMoved();
    bool IsBlended() const;

    std::string name_;
    std::string tag_;
    std::string templatePath_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;

    Pose local_;
    Vec3 euler_{0};
    Pose beforeStep_;
    int64_t movedInStep_ = -1;
    mutable Mat4 world_{1};
    mutable bool worldStale_ = true;

    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool kept_ = false;
    bool isStage_ = false;  // the unseen parent of the scene's top-level nodes
};

template <class T>
Ref<T> Component::Child(std::string_view path) const {
    return GetNode().Child<T>(path);
}

}  // namespace pw
