#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Lists, on a bundle's template, the assets to preload with it.
class AbBookRes final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> objs;
};

/// A data object of named scripts, each of which is handed out once.
class LuaBundle {
public:
    std::optional<std::string> Pop(const std::string& name);

    std::vector<std::string> keys, scripts;  // in the same order
    PW_JSON(keys, scripts);

private:
    std::optional<std::map<std::string, std::string>> map;  // made on first use
};

}  // namespace pw
