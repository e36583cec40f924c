// Tables, templates, and the other documents that a template may name.
#include "engine/content/content.h"

#include <fmt/format.h>

#include "assets/tables/xlsx_data.h"
#include "assets/texts/text_format.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/state_chart.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/content/xml.h"
#include "engine/engine.h"
#include "engine/world/model/model.h"
#include "fuzz/target.h"

namespace pw::fuzz {
namespace {

constexpr size_t kLargestSeed = 3000;

template <class Row>
std::string FirstRowsOf(std::string_view table) {
    auto list = XlsxData::Deserialize<pb::List<Row>>(fmt::format("Data/{}", table)).value();
    // Cuts the table to two rows; a shorter one would be filled up with empty rows.
    list.items.resize(2);
    return list.Encode();
}

Seeds Tables() {
    return {FirstRowsOf<pb::t_TolvaneLanguage>("t_TolvaneLanguage"),
            FirstRowsOf<pb::t_CashOutLanguage>("t_CashOutLanguage"),
            FirstRowsOf<pb::t_ExchangeRate>("t_ExchangeRate"), FirstRowsOf<pb::t_Language>("t_Language")};
}

template <class Row>
void DecodeAs(std::string_view input) {
    // A table that cannot be decoded comes back empty, and its fault stays in the list until
    // ReadTable allows it.
    auto table = pb::DecodeAndLog<pb::List<Row>>([&] { return std::string(input); });
    if (!table) return;
    // The comparison starts from these bytes and not from the input, since different inputs may
    // decode to the same table.
    const std::string bytes = table->Encode();
    Require(pb::List<Row>::Decode(bytes).Encode() == bytes, "a table reads back the same");
    // Takes the third column as a text, so each Row used here needs at least three columns with a
    // text in that place. The two arguments serve the placeholders {0} and {1}.
    for (Row& row : table->items) FormatText(*row.Columns().values[2].text, 7, "text");
}

void ReadTable(std::string_view input) {
    DecodeAs<pb::t_TolvaneLanguage>(input);
    DecodeAs<pb::t_ExchangeRate>(input);
    DecodeAs<pb::t_Language>(input);
    AllowFaults("exception");  // as which a bad table is reported
}

Seeds TemplateSeeds() { return ContentSeeds("templates/", kLargestSeed); }

// No instance is made: most components need a whole game round them.
void ReadTemplate(std::string_view input) {
    // The path must match the name that is loaded below. As all inputs share one engine, the
    // template is unloaded again before the next input takes the same name.
    Content::Add("templates/Fuzz.xml", std::string(input));
    Templates::Load("Fuzz");
    Templates::Unload("Fuzz");
    AllowFaults("template asset text");
}

Seeds Shapes() {
    // This target does not share an engine, so its seeds need one of their own while the content
    // is read.
    const Engine engine;
    Seeds seeds;
    for (const char* folder : {"models/", "skeletons/", "animations/"})
        for (const std::string& seed : ContentSeeds(folder, kLargestSeed)) seeds.push_back(seed);
    return seeds;
}

// These are kept for the run once read, so each input has a run of its own.
void ReadShape(std::string_view input) {
    const Engine engine;
    EngineLog::SetEcho(false);
    // All three readers get the same bytes, so a seed made for one of them also shows the others a
    // document of the wrong kind.
    for (const char* folder : {"models", "skeletons", "animations"})
        Content::Add(fmt::format("{}/Fuzz.xml", folder), std::string(input));
    // Stands outside the try blocks, so an exception from it is a finding, while the two loaders
    // below may throw a ContentError. Each of those has its own block, so that a bad skeleton does
    // not keep the state chart from being read.
    Models::Load("Fuzz");
    try {
        Skeleton::Load("Fuzz");
    } catch (const ContentError&) {
    }
    try {
        StateChart::Load("Fuzz");
    } catch (const ContentError&) {
    }
    AllowFaults("template asset");
}

const Target kTables({"tables", ReadTable, Tables, "{0} {1} {0:D2} {0:D999999999} {{ }}"});
// The input is loaded under the name Fuzz, so with these words a template can come to use itself.
const Target kTemplates({"templates", ReadTemplate, TemplateSeeds, R"(use="Fuzz" ../ &#0; <![CDATA[ />)"});
const Target kShapes({"shapes", ReadShape, Shapes, "Fuzz", false});

}  // namespace
}  // namespace pw::fuzz
