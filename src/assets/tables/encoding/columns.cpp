#include "assets/tables/encoding/columns.h"

#include "engine/base/strings.h"

namespace pw::pb {

const Cell* Cells::Find(std::string_view name) const {
    const auto columns = Split(names, ',');
    for (size_t i = 0; i < values.size(); ++i)
        if (Trimmed(columns[i]) == name) return &values[i];
    return nullptr;
}

std::optional<std::string> Cells::TextOf(std::string_view name) const {
    const Cell* cell = Find(name);
    if (!cell) return std::nullopt;
    return cell->text ? *cell->text : std::to_string(*cell->number);
}

}  // namespace pw::pb
