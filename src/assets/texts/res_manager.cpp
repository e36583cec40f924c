/*
 * Looks up texts in the game's tables by id or key, choosing the column or the row by the player's
 * language and falling back to English. A missing row and an empty cell both end as an empty
 * string, which ReportIfEmpty turns into a fault. Two rows are kept for the run: the currency, and
 * the one read by the latest GetTextById, which mylanguage then hands out.
 */
#include "assets/texts/res_manager.h"

#include <algorithm>

#include "assets/sprite_sheet.h"
#include "assets/tables/xlsx_data.h"
#include "assets/texts/language.h"
#include "core/log.h"
#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/text/locale/unicode.h"
#include "engine/ui/label.h"

namespace pw::ResManager {
namespace {

constexpr std::string_view UseArialFont[] = {"Chinese",    "Chinese_tw", "Thailand",  "Hindi", "Russian",
                                             "Vietnamese", "Portuguese", "Indonasia", "Malay", "Japanese"};
// Id of the row used when no row has the player's country code.
constexpr int kFallbackCurrency = 57;

RunValue<const pb::t_ExchangeRate*> myExchangeRate;
RunValue<const pb::t_Language*> languageRow;

std::string_view KnownLanguage() {
    const std::string& language = PlayerLocale::Current().NormalisedLanguage();
    if (LanguageNumber(language)) return language;
    Log::Info("没找到这个语言，默认使用英语");
    return kEnglish;
}

// A missing row and a column without a value give the same empty string, so callers need only one
// test.
template <class Row>
std::string Column(const Row* row, std::string_view name) {
    return row ? pb::ColumnOf(*row, name).value_or("") : "";
}

template <class Name>
std::string ReportIfEmpty(std::string text, std::string_view table, Name name) {
    if (text.empty()) Faults::Report("text", fmt::format("no {} text {}", table, name));
    return text;
}

const pb::t_ExchangeRate* FindCurrency(const std::string& countryCode) {
    XlsxData& tables = XlsxData::Shared();
    // Ids are tried from 1 upwards and the first absent one ends the search, so the table's ids
    // must have no gaps: without id 8, rows from 9 on would not be found.
    for (int id = 1; const auto* row = tables.GetExchangeRateTableById(id); ++id)
        if (row->CountryCode == countryCode) return row;
    return tables.GetExchangeRateTableById(kFallbackCurrency);
}

}  // namespace

std::string GetFernhollowStringById(int id, Ref<Label> target, int) {
    const auto* row = XlsxData::Shared().GetFernhollowTableById(id);
    if (target) UseFontOfLanguage(*target);
    return ReportIfEmpty(Column(row, GameTextColumn(KnownLanguage())), "game", id);
}

std::string GetTextById(std::string_view key) {
    // The dereference relies on English having a number, since KnownLanguage returns either a name
    // that has one or English.
    const auto* row = *languageRow =
        XlsxData::Shared().GetLanguageTableById(*LanguageNumber(KnownLanguage()));
    return ReportIfEmpty(Column(row, key), "keyed", key);
}

const pb::t_Language* mylanguage() { return *languageRow; }

std::string GetCashOutText(int id, std::string_view language) {
    const auto* row = XlsxData::Shared().GetCashOutLocalzationById(id);
    // An empty cell counts as missing, so the English column of the same row is tried next.
    // Without a row both tries are empty, and the fault is reported.
    const std::string text = Column(row, language);
    return ReportIfEmpty(text.empty() ? Column(row, kEnglish) : text, "cash-out", id);
}

bool UsesBuiltInFont(std::string_view language) { return std::ranges::count(UseArialFont, language) > 0; }

void UseFontOfLanguage(Label& label) {
    // This tests the `language` field, whereas the lookups go by NormalisedLanguage().
    if (UsesBuiltInFont(PlayerLocale::Current().language)) label.SetFont(FontFamily::BuiltInBold);
}

const pb::t_ExchangeRate* GetExchangeRate() {
    // The country is put in capitals because FindCurrency compares codes exactly. A null result is
    // not remembered, so the next call searches again.
    if (!*myExchangeRate) *myExchangeRate = FindCurrency(Unicode::ToUpper(PlayerLocale::Current().country));
    return *myExchangeRate;
}

Sprite LoadSprit(std::string_view sheetName, std::string_view spriteName) {
    return LoadSpriteHelper::LoadSprite(sheetName, fmt::format("{}.png", spriteName));
}

}  // namespace pw::ResManager
