#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/tables/encoding/columns.h"

// A table as one Protocol Buffers message: field 1 holds the rows, each a message of its own.
namespace pw::pb {

/// Fills the cells that `addRow` gives, once for each row. Throws `std::runtime_error` on bad bytes.
void DecodeRows(std::string_view bytes, const std::function<Cells()>& addRow);
void AppendRow(std::string& bytes, const Cells& row);

/// A whole table.
template <class Row>
struct List {
    std::vector<Row> items;

    static List Decode(std::string_view bytes) {
        List list;
        DecodeRows(bytes, [&] { return list.items.emplace_back().Columns(); });
        return list;
    }

    std::string Encode() {
        std::string bytes;
        for (Row& row : items) AppendRow(bytes, row.Columns());
        return bytes;
    }
};

}  // namespace pw::pb
