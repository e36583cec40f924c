// Compiles content/texts into the four data tables. The sources are described in docs/texts.md.
#include <fmt/format.h>

#include <fstream>

#include "assets/tables/encoding/wire_format.h"
#include "assets/tables/rows.h"
#include "assets/texts/language.h"
#include "engine/base/strings.h"
#include "text_source.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Gives each entry a row of its own, with a column for each language. A row with a bad id stays in
// the table, which does no harm because Compile writes nothing once there is a complaint.
template <class Row>
std::string TextsById(TextSources& sources, const fs::path& folder) {
    pb::List<Row> table;
    for (const TextEntry& entry : sources.ReadFolder(folder)) {
        Row& row = table.items.emplace_back();
        row.id = ParseNumber<int>(entry.name).value_or(0);
        // Writing the number back out must give the same text, so 007 is refused, and so is a name
        // that did not parse and became 0.
        if (std::to_string(row.id) != entry.name)
            sources.Complain(entry.place, "the id must be a plain number");
        row.Description = entry.description;

        // The cells point into the row, so writing through them fills it. The result of Find is
        // used untested: each language in kLanguages needs a column in both row types.
        const pb::Cells columns = row.Columns();
        for (const std::string_view language : kLanguages) {
            const bool isGameText = std::is_same_v<Row, pb::t_TolvaneLanguage>;
            *columns.Find(isGameText ? GameTextColumn(language) : language)->text = entry.In(language);
        }
    }
    return table.Encode();
}

// Here a row stands for a language, and an entry fills one column down all the rows. The rows
// therefore have to exist before the entries are read.
std::string TextsByKey(TextSources& sources, const fs::path& folder) {
    pb::List<pb::t_Language> table;
    for (const std::string_view language : kLanguages)
        table.items.push_back({.id = *LanguageNumber(language), .language = std::string(language)});

    for (const TextEntry& entry : sources.ReadFolder(folder)) {
        // The columns id and language identify a row, so no entry may overwrite them; language
        // also selects the text in the loop below.
        if (!pb::ColumnOf(table.items.front(), entry.name) || entry.name == "id" ||
            entry.name == "language") {
            sources.Complain(entry.place, fmt::format("[{}] is not a key of t_Language", entry.name));
            continue;
        }
        for (pb::t_Language& row : table.items)
            *row.Columns().Find(entry.name)->text = entry.In(row.language);
    }
    return table.Encode();
}

// The lookup walks the ids from 1 and stops at the first gap, so there must be none.
std::string ExchangeRates(TextSources& sources, const fs::path& file) {
    pb::List<pb::t_ExchangeRate> table;
    for (const auto& [place, line] : sources.ReadLines(file)) {
        // An id is the row's position counted from 1: after two rows the next line must begin with
        // 3.
        const int id = static_cast<int>(table.items.size()) + 1;
        std::vector<std::string> cells;
        for (const std::string_view cell : Split(line, '|')) cells.emplace_back(Trimmed(cell));
        if (cells.size() != 5 || ParseNumber<int>(cells[0]) != id) {
            sources.Complain(place, fmt::format("expected {} | code | rate | sign | country", id));
            // A refused line adds no row, so the expected id would stay put and the good lines
            // after it would be refused too.
            break;
        }
        table.items.push_back({id, cells[1], cells[2], cells[3], cells[4]});
    }
    return table.Encode();
}

int Compile(const fs::path& from, const fs::path& to, bool requireTranslations) {
    TextSources sources(requireTranslations);
    // All four tables are built before the problems are looked at, so one run reports on every
    // source.
    const std::pair<const char*, std::string> tables[] = {
        {"t_TolvaneLanguage.bytes", TextsById<pb::t_TolvaneLanguage>(sources, from / "game")},
        {"t_CashOutLanguage.bytes", TextsById<pb::t_CashOutLanguage>(sources, from / "cashout")},
        {"t_Language.bytes", TextsByKey(sources, from / "keyed")},
        {"t_ExchangeRate.bytes", ExchangeRates(sources, from / "exchange_rates.txt")}};

    // A single problem holds back all four files and leaves earlier output as it was. A failed
    // write counts as a problem too: the remaining tables are still tried, and the result is 1.
    if (sources.Problems().empty()) {
        create_directories(to);
        for (const auto& [name, bytes] : tables)
            if (!(std::ofstream(to / name, std::ios::binary) << bytes << std::flush))
                sources.Complain((to / name).string(), "cannot be written");
    }
    for (const std::string& problem : sources.Problems()) fmt::print(stderr, "{}\n", problem);
    return sources.Problems().empty() ? 0 : 1;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) {
    const bool requireTranslations = argc == 4 && std::string_view(argv[3]) == "--require-translations";
    if (argc == 3 || requireTranslations) return pw::Compile(argv[1], argv[2], requireTranslations);
    fmt::print(stderr, "usage: text-compiler SOURCES OUTPUT [--require-translations]\n");
    return 2;
}
