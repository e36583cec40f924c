#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/tables/rows.h"
#include "assets/tables/table_reading.h"

namespace pw::pb {

/// Reads the tables from files in the working folder that are named after them, each on first use.
/// A file that cannot be read or decoded is logged, and counts as an empty table.
class TableMgr {
public:
    const std::vector<t_CashOutLanguage>& CashOutLanguage() { return Rows(cashOut_, "t_CashOutLanguage"); }
    const std::vector<t_TolvaneLanguage>& TolvaneLanguage() { return Rows(game_, "t_TolvaneLanguage"); }
    const std::vector<t_ExchangeRate>& ExchangeRate() { return Rows(rates_, "t_ExchangeRate"); }
    const std::vector<t_Language>& Language() { return Rows(keyed_, "t_Language"); }

    template <class T>
    static std::optional<T> Deserialize(const std::string& fileName) {
        return DecodeAndLog<T>([&] { return ReadFile(fileName); });
    }

private:
    static std::string ReadFile(const std::string& fileName);

    template <class Row>
    static const std::vector<Row>& Rows(std::optional<List<Row>>& table, const char* fileName) {
        if (!table) table = Deserialize<List<Row>>(fileName).value_or(List<Row>());
        return table->items;
    }

    std::optional<List<t_CashOutLanguage>> cashOut_;
    std::optional<List<t_TolvaneLanguage>> game_;
    std::optional<List<t_ExchangeRate>> rates_;
    std::optional<List<t_Language>> keyed_;
};

}  // namespace pw::pb
