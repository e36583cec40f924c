#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw::pb {

/// One member of a row, a number or a text.
struct Cell {
    Cell(int& value) : number(&value) {}
    Cell(std::string& value) : text(&value) {}

    int* number = nullptr;
    std::string* text = nullptr;
};

/// A row's members in the order of their field numbers, and their names with commas between.
struct Cells {
    std::string_view names;
    std::vector<Cell> values;

    const Cell* Find(std::string_view name) const;
    std::optional<std::string> TextOf(std::string_view name) const;
};

/// Lists a row's members, so that it can be decoded, encoded and read by column name.
#define PW_COLUMNS(...) \
    ::pw::pb::Cells Columns() { return {#__VA_ARGS__, {__VA_ARGS__}}; }

/// Declares and lists an id and the texts that follow it.
#define PW_TEXT_COLUMNS(...) \
    int id = 0;              \
    std::string __VA_ARGS__; \
    PW_COLUMNS(id, __VA_ARGS__)

/// The row's column of that name as text, if it has such a column.
template <class Row>
std::optional<std::string> ColumnOf(const Row& row, std::string_view name) {
    return const_cast<Row&>(row).Columns().TextOf(name);
}

}  // namespace pw::pb
