#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw::pb {

/// One member of a row, a number or a text; `Number` and `Text` are const where the row is only read.
template <class Number, class Text>
struct CellOf {
    CellOf(Number& value) : number(&value) {}
    CellOf(Text& value) : text(&value) {}

    Number* number = nullptr;
    Text* text = nullptr;
};

using Cell = CellOf<int, std::string>;
using ConstCell = CellOf<const int, const std::string>;

/// The names in a list of members as the source spells it, without the commas and the spaces.
std::vector<std::string_view> SplitColumnNames(std::string_view names);

/// A row's members in the order of their field numbers, with their names.
template <class CellType>
struct CellsOf {
    std::span<const std::string_view> names;
    std::vector<CellType> values;

    const CellType* Find(std::string_view name) const;
    std::optional<std::string> TextOf(std::string_view name) const;
};

using Cells = CellsOf<Cell>;
using ConstCells = CellsOf<ConstCell>;

/// Lists a row's members, so that it can be decoded, encoded and read by column name. The names are
/// split out of the list once for each kind of row.
#define PW_COLUMNS(...)                                                                              \
    static std::span<const std::string_view> ColumnNames() {                                         \
        static const std::vector<std::string_view> names = ::pw::pb::SplitColumnNames(#__VA_ARGS__); \
        return names;                                                                                \
    }                                                                                                \
    ::pw::pb::Cells Columns() { return {ColumnNames(), {__VA_ARGS__}}; }                             \
    ::pw::pb::ConstCells Columns() const { return {ColumnNames(), {__VA_ARGS__}}; }

/// Declares and lists an id and the texts that follow it.
#define PW_TEXT_COLUMNS(...) \
    int id = 0;              \
    std::string __VA_ARGS__; \
    PW_COLUMNS(id, __VA_ARGS__)

/// The row's column of that name as text, if it has such a column.
template <class Row>
std::optional<std::string> ColumnOf(const Row& row, std::string_view name) {
    return row.Columns().TextOf(name);
}

}  // namespace pw::pb
