/*
 * Holds one table from name to factory and one from type to name, which RegisterComponent fills
 * and Make and NameOf read.
 */
#include "engine/scene/components/component_registry.h"

#include <stdexcept>
#include <unordered_map>

namespace pw {
namespace {

struct Registry {
    // The keys are views, so a name must outlive the registry; PW_COMPONENT passes string
    // literals.
    std::unordered_map<std::string_view, detail::ComponentFactory> factories;
    std::unordered_map<const std::type_info*, std::string_view> names;
};

// Built on first use, because PW_COMPONENT registers during static initialisation, whose order
// between source files is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool detail::RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) {
    if (!TheRegistry().factories.emplace(name, factory).second)
        throw std::logic_error("two components are named " + std::string(name));
    TheRegistry().names.emplace(&type, name);
    return true;
}

std::shared_ptr<Component> ComponentRegistry::Make(std::string_view name) {
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second();
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    // typeid looks through the reference to the actual class, so a registered base does not name
    // its derived classes.
    const auto found = TheRegistry().names.find(&typeid(component));
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

}  // namespace pw
