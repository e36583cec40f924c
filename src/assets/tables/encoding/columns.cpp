/*
 * Pairs column names with cells by position, for lookups by name.
 */
#include "assets/tables/encoding/columns.h"

#include "engine/base/strings.h"

namespace pw::pb {

std::vector<std::string_view> SplitColumnNames(std::string_view names) {
    std::vector<std::string_view> columns;
    // `PW_COLUMNS()` passes an empty list, which must give no names, to match its lack of cells.
    if (Trimmed(names).empty()) return columns;
    for (const std::string_view name : Split(names, ',')) columns.push_back(Trimmed(name));
    return columns;
}

template <class CellType>
const CellType* CellsOf<CellType>::Find(std::string_view name) const {
    for (size_t i = 0; i < values.size() && i < names.size(); ++i)
        if (names[i] == name) return &values[i];
    return nullptr;
}

template <class CellType>
std::optional<std::string> CellsOf<CellType>::TextOf(std::string_view name) const {
    const CellType* cell = Find(name);
    if (!cell) return std::nullopt;
    // The constructors of a cell set exactly one of the two pointers.
    return cell->text ? *cell->text : std::to_string(*cell->number);
}

// The bodies above are visible only here, so each cell type in use must be instantiated here.
template struct CellsOf<Cell>;
template struct CellsOf<ConstCell>;

}  // namespace pw::pb
