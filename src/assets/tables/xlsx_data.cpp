/*
 * Serves rows by id from maps that are filled on first use. The public lookups differ only in the
 * map and the asset name that they hand to `Find`, which decodes the whole table once and then
 * answers from memory.
 */
#include "assets/tables/xlsx_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assets/loading/kinds/resources.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"

namespace pw {

template <class Row>
const Row* XlsxData::Find(Table<Row>& table, std::string_view name, int id) {
    if (!table) {
        // Set before the reading, so that a table that fails to decode stays empty and is not read
        // again at each lookup.
        table.emplace();
        auto list = Deserialize<pb::List<Row>>(fmt::format("{}{}", CONF_DIR, name));
        if (!list) return nullptr;
        for (Row& row : list->items) {
            const int rowId = row.id;
            if (!table->try_emplace(rowId, std::move(row)).second)
                throw std::invalid_argument(fmt::format("{} has two rows with the id {}", name, rowId));
        }
    }
    const auto found = table->find(id);
    // The pointer stays good as long as this object does, since a filled map is not changed again.
    return found == table->end() ? nullptr : &found->second;
}

XlsxData& XlsxData::Shared() { return PerRun<XlsxData>(); }

const pb::t_Language* XlsxData::GetLanguageTableById(int id) { return Find(m_LanguageMap, "t_Language", id); }

const pb::t_ExchangeRate* XlsxData::GetExchangeRateTableById(int id) {
    return Find(m_ExchangeRateMap, "t_ExchangeRate", id);
}

// Despite its name, this reads the table of game texts.
const pb::t_TolvaneLanguage* XlsxData::GetFernhollowTableById(int id) {
    return Find(m_FernhollowMap, "t_TolvaneLanguage", id);
}

const pb::t_CashOutLanguage* XlsxData::GetCashOutLocalzationById(int id) {
    return Find(m_CashOutLanguageMap, "t_CashOutLanguage", id);
}

std::string XlsxData::ReadAsset(std::string_view path) {
    if (const TextAsset asset = Resources::LoadText(path)) return *asset;
    EngineLog::Info(fmt::format("空资源路径txt：{}", path));
    return "";
}

}  // namespace pw
