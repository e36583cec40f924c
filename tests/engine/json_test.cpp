/*
 * Checks the JSON reader and writer, first on bare values and then on structs whose members
 * PW_JSON lists. Bare values must keep their digits and order; structs are written under their
 * member names and read back with some tolerance, and what cannot be converted throws JsonError.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/data/record.h"

namespace pw {
namespace {

// Gold skips to 5 so that reading an enum by number differs from reading it by position.
PW_ENUM(Metal, Tin, Gold = 5);

struct Coin {
    Metal metal = Metal::Tin;
    Decimal worth = 1;
    PW_JSON(metal, worth);
};

struct Purse {
    // A default other than zero shows whether a member missing from the text was left alone.
    int id = 7;
    std::string owner;
    std::optional<std::string> note;
    std::vector<Coin> coins;
    std::map<int, float> weights;
    DateTime made;
    PW_JSON(id, owner, note, coins, weights, made);
};

TEST(Json, KeepsDigitsOrderAndText) {
    // Neither number survives a double: the first has too many digits and the second is 2^64 - 1.
    const std::string text =
        R"({"z":0.1000000000000000055,"a":[18446744073709551615,true,null],"t":"é\"\n\u0000"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse("12345678901234567.89").AsDecimal(), 12345678901234567.89_dec);
    // A byte that is not UTF-8 is replaced on writing, whereas the parser refuses it.
    EXPECT_EQ(Json("a\xff").Dump(), "\"a\uFFFD\"");
}

TEST(Json, RefusesWhatIsNotOneBoundedValue) {
    // The unclosed brackets test endless nesting, the 65 closed pairs a depth just too great, and
    // the padded "1" a text one byte over the limit.
    const std::string cases[] = {"",
                                 "{",
                                 "[1,]",
                                 "{} x",
                                 "<html>",
                                 "\"\xff\"",
                                 "1e999",
                                 std::string("1\0x", 3),
                                 std::string(100'000, '['),
                                 std::string(65, '[') + std::string(65, ']'),
                                 std::string(Json::kMaxBytes, ' ') + "1"};
    for (const std::string& text : cases) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

TEST(Record, IsWrittenByMemberNames) {
    const Purse purse{1, "Ann", {}, {{Metal::Gold, 2.5_dec}}, {{3, 0.1f}}, {2026, 3, 1, 9, 5, 7}};
    EXPECT_EQ(ToJsonText(purse),
              R"({"id":1,"owner":"Ann","note":null,"coins":[{"metal":"Gold","worth":2.5}],)"
              R"("weights":{"3":0.1},"made":"2026-03-01 09:05:07"})");
    // Leaving out nulls drops the empty note, but empty text, lists and maps stay.
    EXPECT_EQ(ToJsonText(Purse(), {.indented = true, .omitNulls = true}), R"({
  "id": 7,
  "owner": "",
  "coins": [],
  "weights": {},
  "made": "1970-01-01 00:00:00"
})");
    EXPECT_EQ(ToJson(FromJson<Purse>(ToJson(purse))), ToJson(purse));
}

TEST(Record, ReadsLenientlyButNeverGuesses) {
    // Member names match in any case, unknown ones are skipped, a number can fill a text, and a
    // null list or map stays empty.
    const auto purse =
        FromJsonText<Purse>(R"({"Owner":12,"extra":{},"weights":null,"coins":[{"metal":5,"worth":"0.3"}]})");
    EXPECT_EQ(purse.id, 7);
    EXPECT_EQ(purse.owner, "12");
    EXPECT_EQ(purse.coins.at(0).metal, Metal::Gold);
    EXPECT_EQ(purse.coins.at(0).worth, 0.3_dec);
    EXPECT_FALSE(FromJsonText<std::optional<Purse>>("null"));

    // A null is not accepted for a plain number, and 2147483648 is one more than an int holds.
    for (const char* text :
         {"[]", "null", R"({"id":null})", R"({"id":1.5})", R"({"id":2147483648})", R"({"id":true})",
          R"({"owner":[]})", R"({"coins":{}})", R"({"coins":[{"worth":"much"}]})",
          R"({"coins":[{"metal":"Lead"}]})", R"({"weights":{"x":1}})", R"({"made":"today"})"})
        EXPECT_THROW(FromJsonText<Purse>(text), JsonError) << text;
}

}  // namespace
}  // namespace pw
