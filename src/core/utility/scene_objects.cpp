/*
 * Finds, switches, measures, resets and names nodes of the scene tree. The functions test the node
 * before they use it, so calls can be chained on a search that found nothing.
 */
#include "core/utility/scene_objects.h"

#include "engine/base/strings.h"
#include "engine/scene/components/component_registry.h"
#include "engine/world/renderers/renderer.h"

namespace pw {
namespace Utility {

void SetActiveEx(Ref<Node> obj, bool bActive) {
    if (obj && obj->Active() != bActive) obj->SetActive(bActive);
}

void SetChildrenActive(Ref<Node> root, bool active) {
    if (!root) return;
    for (const Ref<Node>& child : root->Children()) SetActiveEx(child, active);
}

Ref<Node> FindChild(Ref<Node> p, std::string_view path) { return p ? p->Find(path) : nullptr; }

Ref<Node> FindChildByName(Ref<Node> root, std::string_view childpath) {
    Ref<Node> deepest;
    for (const std::string_view step : Split(childpath, '/')) {
        // Once a step fails, `root` stays null and the later steps find nothing, so `deepest`
        // keeps the last hit: for "a/b/c" where a has no b, the result is a. An empty step, as in
        // "a//c", ends the search in the same way.
        root = step.empty() ? nullptr : FindChild(root, step);
        if (root) deepest = root;
    }
    return deepest;
}

Ref<Node> FindChildByName(const Component& root, std::string_view childpath) {
    return root.Exists() ? FindChildByName(root.GetNode(), childpath) : nullptr;
}

Vec3 GetGameObjectSize(Ref<Node> obj) {
    Vec3 size(0);
    if (!obj) return size;
    // The node's own renderer counts even while the node is inactive. Axes are compared separately
    // and positions play no part: sizes (2, 1, 1) and (1, 3, 1) give (2, 3, 1).
    for (const Ref<Renderer>& renderer : obj->GetAllInTree<Renderer>())
        if (const Node& node = renderer->GetNode(); node.ActiveInHierarchy() || &node == obj.Get())
            size = glm::max(size, renderer->WorldBounds().Size());
    return size;
}

const std::type_info* GetType(std::string_view typeName) {
    const auto sample = ComponentRegistry::Make(typeName);
    // `typeid` needs an object to tell the derived class, so a sample is made for it. The returned
    // type information has static lifetime and outlives the sample.
    const Component* component = sample.get();
    return component ? &typeid(*component) : nullptr;
}

}  // namespace Utility

namespace Utils {

void ResetTransform(Ref<Node> t) {
    if (!t) return;
    t->SetLocalPosition(Vec3(0));
    t->SetLocalEuler(Vec3(0));
    t->SetLocalScale(1);
}

void ResetRectTransform(Ref<Node> rt) {
    ResetTransform(rt);
    if (rt) rt->Rect().SetAnchoredPosition(Vec2(0));
}

void ClearAllChild(Ref<Node> t) {
    if (t) t->DestroyChildren();
}

}  // namespace Utils

std::string StringExtension::GetHierarchyName(Ref<Node> obj) {
    if (!obj) return "<null>";
    // The recursion goes up first and appends on the way back: C under B under A gives "A.B.C".
    return obj->Parent() ? GetHierarchyName(obj->Parent()) + "." + obj->Name() : obj->Name();
}

}  // namespace pw
