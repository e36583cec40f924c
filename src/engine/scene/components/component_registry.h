#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/components/component.h"

/// The components registered with PW_COMPONENT.
namespace pw::ComponentRegistry {

/// A new component of that name, on no node yet; null for an unknown name.
std::shared_ptr<Component> Make(std::string_view name);

/// The name that the component's class was registered under; empty if it was not.
std::string_view NameOf(const Component& component);

}  // namespace pw::ComponentRegistry
