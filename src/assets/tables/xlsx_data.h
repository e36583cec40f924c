#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "assets/tables/rows.h"
#include "assets/tables/table_reading.h"

namespace pw {
namespace pb {
struct t_MyTestTable;
}

/// The data tables, each read when one of its rows is first asked for. An unknown id gives null; a
/// table that is missing or undecodable is logged, and counts as empty. Main thread only.
class XlsxData {
public:
    static constexpr std::string_view CONF_DIR = "Data/";

    /// The one that all text lookups of this run use.
    static XlsxData& Shared();

    // The lookup that reads a table throws `std::invalid_argument` if two rows share an id.
    const pb::t_Language* GetLanguageTableById(int id);
    const pb::t_ExchangeRate* GetExchangeRateTableById(int id);
    const pb::t_TolvaneLanguage* GetFernhollowTableById(int id);
    const pb::t_CashOutLanguage* GetCashOutLocalzationById(int id);

    /// The game ships no such table.
    const pb::t_MyTestTable* GetMyTestTableById(int) { return nullptr; }
    void InitBookDetailsMap() {}

    /// Decodes the built-in text asset at the path as a `pb::List`.
    template <class T>
    static std::optional<T> Deserialize(std::string_view path) {
        return pb::DecodeAndLog<T>([path] { return ReadAsset(path); });
    }

private:
    template <class Row>
    using Table = std::optional<std::map<int, Row>>;

    static std::string ReadAsset(std::string_view path);

    template <class Row>
    static const Row* Find(Table<Row>& table, std::string_view name, int id);

    Table<pb::t_Language> m_LanguageMap;
    Table<pb::t_ExchangeRate> m_ExchangeRateMap;
    Table<pb::t_TolvaneLanguage> m_FernhollowMap;
    Table<pb::t_CashOutLanguage> m_CashOutLanguageMap;
};

}  // namespace pw
