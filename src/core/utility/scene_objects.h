#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/node.h"

// Helpers over nodes. A node that is missing or destroyed gives nothing and changes nothing.
namespace pw {
namespace Utility {

/// Sets the node's own flag, where that differs.
void SetActiveEx(Ref<Node> obj, bool bActive);
void SetChildrenActive(Ref<Node> root, bool active);

Ref<Node> FindChild(Ref<Node> p, std::string_view path);
inline Ref<Node> FindChildSafe(Ref<Node> p, std::string_view path) { return FindChild(p, path); }

template <class T>
Ref<T> GetComponetInChild(Ref<Node> p, std::string_view path) {
    const Ref<Node> child = FindChild(p, path);
    return child ? child->Get<T>() : nullptr;
}

/// Follows the path as far as it leads; none if not even its first step is there.
Ref<Node> FindChildByName(Ref<Node> root, std::string_view childpath);
Ref<Node> FindChildByName(const Component& root, std::string_view childpath);

/// For each axis, the size of the largest renderer on the node or on an active one under it.
Vec3 GetGameObjectSize(Ref<Node> obj);

/// The component class registered under that name, or null.
const std::type_info* GetType(std::string_view typeName);

}  // namespace Utility

namespace Utils {

template <class T>
Ref<T> AddMissingComponent(Ref<Node> go) {
    return go ? go->GetOrAdd<T>() : nullptr;
}

void ResetTransform(Ref<Node> t);
void ResetRectTransform(Ref<Node> rt);
void ClearAllChild(Ref<Node> t);

}  // namespace Utils

namespace StringExtension {

/// The names from the top of the scene down, with dots between; "<null>" for a missing node.
std::string GetHierarchyName(Ref<Node> obj);

}  // namespace StringExtension
}  // namespace pw
