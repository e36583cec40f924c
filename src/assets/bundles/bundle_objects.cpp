#include "assets/bundles/bundle_objects.h"

#include <algorithm>

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(AbBookRes);

void AbBookRes::Describe(Fields& fields) { fields("objs", objs); }

std::optional<std::string> LuaBundle::Pop(const std::string& name) {
    if (!map) {
        map.emplace();
        for (size_t i = 0; i < std::min(keys.size(), scripts.size()); ++i) map->emplace(keys[i], scripts[i]);
    }
    auto script = map->extract(name);
    return script ? std::optional(std::move(script.mapped())) : std::nullopt;
}

}  // namespace pw
