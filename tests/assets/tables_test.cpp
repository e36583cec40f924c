/*
 * Checks the table reader and the text compiler, with protoc as an independent judge of the binary
 * format. Some tests encode rows or hand raw bytes to XlsxData, while others write text sources,
 * compile them and read the messages or the resulting table. Outside programs are started through
 * Run, which needs a shell and, for some tests, protoc on the path. XlsxData keeps a table after
 * its first lookup, so a test that needs a fresh read makes its own object.
 */
#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

#include "assets/tables/table_files.h"
#include "assets/tables/xlsx_data.h"
#include "core/utility/files.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

class Tables : public EngineTest {
protected:
    /// Runs a command in the temporary folder, and keeps all that it prints in `output`.
    bool Run(const std::string& command) {
        // Both output streams go to one file, so that the messages of a failed command can be
        // matched too.
        const int status =
            std::system(fmt::format("cd '{}' && {} >output 2>&1", folder.Path().string(), command).c_str());
        output = Utility::ReadFile(folder.Path() / "output").value();
        return status == 0;
    }

    bool Compile(std::string_view table, std::string_view source, std::string_view options = "") {
        // Removes the sources of an earlier call, which would otherwise be compiled along with the
        // new one.
        fs::remove_all(folder.Path() / "texts");
        create_directories(folder.Path() / "texts" / table);
        Utility::WriteFile(folder.Path() / "texts" / table / "topic.txt", source);
        Utility::WriteFile(folder.Path() / "texts/exchange_rates.txt", "");
        return Run(fmt::format("'{}/../bin/text-compiler' texts built {}", Content::DefaultFolder().string(),
                               options));
    }

    /// Fills each column with its own name, and has protoc read the row by the published format.
    template <class Row>
    void ExpectProtocAgrees(std::string_view table) {
        pb::List<Row> list{{Row{.id = -3}}};
        // The cells point into the row, so writing through them fills it. The row must therefore
        // stay where it is until it is encoded.
        const pb::Cells cells = list.items[0].Columns();
        // protoc prints fields in the order of their numbers, so Columns has to list them in that
        // order too. A column encoded under another's number would show up with the wrong name as
        // its text.
        std::string expected = "items {\n  id: -3\n";
        for (const std::string_view name : cells.names) {
            if (name == "id") continue;
            *cells.Find(name)->text = name;
            expected += fmt::format("  {0}: \"{0}\"\n", name);
        }
        Utility::WriteFile(folder.Path() / "table", list.Encode());
        Run(fmt::format("protoc -I'{}' --decode=pb.{}_List tables.proto <table",
                        Content::DefaultFolder().string() + "/data", table));
        EXPECT_EQ(output, expected + "}\n");
    }

    std::string output;
};

TEST_F(Tables, ProtocReadsTheRowsAndTheBuiltFiles) {
    ExpectProtocAgrees<pb::t_TolvaneLanguage>("t_TolvaneLanguage");
    ExpectProtocAgrees<pb::t_CashOutLanguage>("t_CashOutLanguage");
    ExpectProtocAgrees<pb::t_Language>("t_Language");
    ExpectProtocAgrees<pb::t_ExchangeRate>("t_ExchangeRate");

    const std::pair<const char*, const char*> built[] = {{"t_TolvaneLanguage", "4: \"Full\""},
                                                         {"t_CashOutLanguage", "1: 43"},
                                                         {"t_Language", "1: 16\n  2: \"Arabic\""},
                                                         {"t_ExchangeRate", "1: 57\n"}};
    for (const auto& [table, field] : built) {
        // Without a schema protoc prints field numbers instead of names, so this checks the
        // numbering in the built files themselves.
        EXPECT_TRUE(Run(fmt::format("protoc --decode_raw <'{}/data/{}.bytes'",
                                    Content::DefaultFolder().string(), table)));
        EXPECT_THAT(output, HasSubstr(field));
    }
}

TEST_F(Tables, ATableIsReadOnceWithDefaultsForAbsentFieldsAndUnknownOnesSkipped) {
    // Field 2 of the list; then a row without an id that has field 2 and field 9.
    Content::Add("data/t_ExchangeRate.bytes", "\x10\x01\x0A\x06\x12\x02ID\x48\x05");
    const auto* row = XlsxData::Shared().GetExchangeRateTableById(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CountryCode + "|" + row->country, "ID|");

    Content::Remove("data/t_ExchangeRate.bytes");
    // 57 is an id of the built table, as the test above shows. Not finding it proves that the
    // shared object kept its first table instead of reading again.
    EXPECT_EQ(XlsxData::Shared().GetExchangeRateTableById(57), nullptr);
}

TEST_F(Tables, AKnownFieldOfAnotherWireTypeIsSkippedAsProtocSkipsIt) {
    // The list's field 1 as a number; then a row with its id as a text, its country code as a number, a
    // currency sign, its country as four fixed bytes, and at last its id as a number.
    const std::string bytes = "\x08\x09\x0A\x0F\x0A\x01\x37\x10\x05\x22\x01$\x2D\x01\x02\x03\x04\x08\x03"s;
    Utility::WriteFile(folder.Path() / "table", bytes);
    ASSERT_TRUE(Run(fmt::format("protoc -I'{}/data' --decode=pb.t_ExchangeRate_List tables.proto <table",
                                Content::DefaultFolder().string())))
        << output;
    std::string known;  // what protoc read into the declared fields
    // protoc prints a field that it does not know, or that has another wire type, under its
    // number, so lines that begin with a digit are left out.
    for (const std::string_view line : Split(output, '\n'))
        if (!line.empty() && !std::isdigit(static_cast<unsigned char>(Trimmed(line).front())))
            known += std::string(line) + "\n";

    Content::Add("data/t_ExchangeRate.bytes", bytes);
    XlsxData tables;
    const pb::t_ExchangeRate* row = tables.GetExchangeRateTableById(3);
    ASSERT_TRUE(row);
    std::string ours = fmt::format("items {{\n  id: {}\n", row->id);
    for (const auto& [name, text] : {std::pair{"CountryCode", row->CountryCode},
                                     {"exchange_rate", row->exchange_rate},
                                     {"currency_sign", row->currency_sign},
                                     {"country", row->country}})
        if (!text.empty()) ours += fmt::format("  {}: \"{}\"\n", name, text);
    EXPECT_EQ(ours + "}\n", known);
}

TEST_F(Tables, AMissingOrUndecodableTableIsEmpty) {
    for (const std::string& bytes :
         {"\x0A\x02\x08\x01\x0A\x7F"s, "\x0A\x02\x0A\x05"s, "\x00\x00"s, "\x0A\xFF\xFF\xFF\xFF\x0F"s}) {
        Content::Add("data/t_Language.bytes", bytes);
        // Each case needs a new object, since one that has read its table would not look at the
        // next bytes. Bad bytes lead to a reported fault and a null result, not to an exception.
        EXPECT_EQ(XlsxData().GetLanguageTableById(1), nullptr);
        ExpectFault("not a table");
    }
    EXPECT_TRUE(XlsxData::Deserialize<pb::List<pb::t_Language>>("Data/Nothing")->items.empty());
    ExpectFault("Data/Nothing");
}

TEST_F(Tables, ADuplicateIdFailsTheFirstLookupAndKeepsTheRowsBeforeIt) {
    Content::Add("data/t_Language.bytes",
                 pb::List<pb::t_Language>{{{1, "first"}, {1, "second"}, {2}}}.Encode());
    XlsxData tables;
    // Only this first lookup throws; later ones use what was indexed before the second row with id
    // 1. The row with id 2 comes after it and is not found.
    EXPECT_THROW(tables.GetLanguageTableById(1), std::invalid_argument);
    EXPECT_EQ(tables.GetLanguageTableById(1)->language, "first");
    EXPECT_EQ(tables.GetLanguageTableById(2), nullptr);
}

TEST_F(Tables, TheCompilerFillsInEnglishUnlessTranslationsAreRequired) {
    // Only the first colon separates the language from its text, so the English text keeps its own
    // "a:". The two escapes become a line end and a space. Arabic is not given and takes the
    // English text.
    const char* source = "# comment\n[7] note\nen: a: {0}\\n\\s\npt: {0} b\n";
    ASSERT_TRUE(Compile("game", source)) << output;
    const auto table = pb::TableMgr::Deserialize<pb::List<pb::t_TolvaneLanguage>>(
        folder.Path() / "built/t_TolvaneLanguage.bytes");
    const auto& row = table.value().items.at(0);
    EXPECT_EQ(std::tie(row.id, row.Description, row.Portugunese, row.Arabic),
              std::tuple(7, "note", "{0} b", "a: {0}\n "));

    EXPECT_FALSE(Compile("game", source, "--require-translations"));
    EXPECT_THAT(output, HasSubstr(R"(topic.txt:2: error: [7] has no "ar")"));
}

TEST_F(Tables, TheCompilerRefusesMistakes) {
    // English fills in for other languages and so cannot be left out itself, which is why an entry
    // with de alone is refused.
    const struct {
        const char *table, *source, *complaint;
    } cases[] = {{"game", "[1]\nen: a\n[1]\nen: b", "3: error: [1] is already at"},
                 {"game", "[01]\nen: a", "plain number"},
                 {"game", "[1]\nde: a", "has no \"en\""},
                 {"game", "[1]\nen: a\nen: b", "twice"},
                 {"game", "[1]\nen: a\nxx: b", "3: error: expected a colon"},
                 {"game", "en: a", "expected an [id]"},
                 {"game", "[1]\nen: a\\", "escapes"},
                 {"cashout", "[1]\nen: {0}\nfr: {1}", "other placeholders in \"fr\""},
                 {"keyed", "[no_such_key]\nen: a", "not a key"}};
    for (const auto& [table, source, complaint] : cases) {
        EXPECT_FALSE(Compile(table, source)) << source;
        EXPECT_THAT(output, HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace pw
