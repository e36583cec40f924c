/*
 * Finds a cash-out text by id in the player's language; an unknown id is reported and gives an
 * empty text.
 */
#include "state/cashout/cash_out_texts.h"

#include <fmt/format.h>

#include "assets/tables/xlsx_data.h"
#include "engine/base/faults.h"
#include "state/rewards/player_data_manager.h"

namespace pw {

std::string CashOutLanguageMgr::GetCashOutLocalizationStringById(int id) {
    const auto* row = XlsxData::Shared().GetCashOutLocalzationById(id);
    if (!row) {
        Faults::Report("text", fmt::format("no cash-out text {}", id));
        return "";
    }
    // A missing column becomes empty here, so it falls back to English just as a blank cell does.
    const std::string text = pb::ColumnOf(*row, PlayerDataManger::Instance().language).value_or("");
    return text.empty() ? row->English : text;
}

}  // namespace pw
