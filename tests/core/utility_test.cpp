/*
 * Checks the helpers for hashes, texts, bytes, dates, paths, folders, copies and collection views.
 * Most tests call a helper and compare its result with a fixed value, chosen at an edge such as a
 * full buffer, a split character or midnight. The folder test works on real files in the folder of
 * the test, and the tests share no data with one another.
 */
#include "core/utility/utility.h"
#include "core/utility/collections/dictionary_view.h"
#include "core/utility/string_helper.h"
#include "engine/text/locale/unicode.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using namespace Utility;
using Utilities = EngineTest;

TEST_F(Utilities, HashesWrapAndCountUtf16Units) {
    using namespace StringExtension;
    EXPECT_EQ(JavaHashCode(""), 0);
    EXPECT_EQ(JavaHashCode("Resident/Canvas_NewMainForm"), -1585656203);
    // The character is two UTF-16 units, so the hash is 55357 * 31 + 56832 = 1772899. The sums
    // wrap at 32 bits, which is how the longer text above comes out negative.
    EXPECT_EQ(JavaHashCode("😀"), 0xD83D * 31 + 0xDE00);
    EXPECT_EQ(JavaHashCodeIgnoreCase("UI/Canvas_Loading"), 1427840560);
    // Ignoring case must not turn this letter into its small form, 0xE9.
    EXPECT_EQ(JavaHashCodeIgnoreCase("É"), 0xC9);
}

TEST_F(Utilities, Texts) {
    // With true the end of the text is kept and the dots go in front. A text no longer than the
    // limit comes back whole, as below.
    EXPECT_EQ(StringHelper::GetCutString("一二三四", 2, true), "...三四");
    EXPECT_EQ(StringHelper::GetCutString("一二三四", 4, false), "一二三四");
    EXPECT_EQ(StringUtils::ReplaceChar("#COs#red#COv##B#x#Be##COe#"), "<color=red><b>x</b></color>");
    EXPECT_EQ(StringUtils::ColorToHex(StringUtils::HexToColor("FF80007f")), "FF80007F");
    // Channels are held to 0 to 1 before scaling, so 1.5 gives FF and -0.2 gives 00. Half is
    // 127.5, which rounds up to 80.
    EXPECT_EQ(StringUtils::ColorToHex({1.5f, -0.2f, 0.5f, 1}), "FF0080FF")
        << "eight digits, whatever the colour";
    // A high surrogate as the last unit is let through. One followed by an ordinary unit is
    // refused, and so is a low one standing alone.
    EXPECT_TRUE(StringHelper::IsAvailableString(u"a😀\xD800"));
    EXPECT_FALSE(StringHelper::IsAvailableString(u"\xD800z"));
    EXPECT_FALSE(StringHelper::IsAvailableString(u"z\xDC00"));
    // Joined into one text, the three results equal the first, so 100 and -1 must each give an
    // empty text.
    EXPECT_EQ(NumToRomamNum(49) + NumToRomamNum(100) + NumToRomamNum(-1), "XLIX");

    using enum NameResult;
    // The lengths agree with a limit of 12 in which a Chinese character counts as two: 13 letters
    // and 7 characters are too long, and 6 characters just fit. Blanks alone count as no name,
    // while a blank inside a name is a bad character.
    const std::pair<const char*, NameResult> names[] = {{"  ", Null},
                                                        {"a b", InVaildChar},
                                                        {"abcdefghijklm", OutOfLength},
                                                        {"一二三四五六七", OutOfLength},
                                                        {"一二三四五六", Vaild}};
    for (const auto& [name, result] : names) EXPECT_EQ(CheckRoleName(name), result) << name;
}

TEST_F(Utilities, RandomPicksAreWholeCharactersOfTheText) {
    // "a😀" is two characters, and three UTF-16 units.
    const struct {
        const char* text;
        int length;
        bool picked;
    } cases[] = {{"a😀", 2, true}, {"a😀", 3, false}, {"a😀", -1, false}, {"", 0, true}, {"", 1, false}};
    // Asking for more characters than the text has, or for a negative number, gives no value.
    // Asking for none gives an empty text, even from an empty source.
    for (const auto& [text, length, picked] : cases) {
        const std::optional<std::string> drawn = StringHelper::GetRandomStr(text, length);
        ASSERT_EQ(drawn.has_value(), picked) << text << " " << length;
        if (!drawn) continue;
        const std::u32string characters = Unicode::ToUtf32(*drawn);
        EXPECT_EQ(std::ssize(characters), length);
        for (const char32_t character : characters) EXPECT_TRUE(character == U'a' || character == U'😀');
    }
}

TEST_F(Utilities, BytesNeverOverrunTheirBuffer) {
    const struct {
        size_t size;
        // One byte is kept for the closing zero, so 17 bytes hold 16 characters. A longer text is
        // replaced as a whole by the overflow marker, itself cut to fit: 5 bytes leave room for
        // OVER.
        const char *text, *written;
    } cases[] = {{17, "0123456789abcdef", "0123456789abcdef"},
                 {17, "0123456789abcdefg", "OVERFLOW0XCCCCCC"},
                 {5, "12345", "OVER"},
                 {0, "1", ""}};
    for (const auto& [size, text, written] : cases) {
        // The filler is not zero, so a missing end mark would show up in the text read back.
        ByteArray buffer(size, '#');
        StringHelper::StringToUTF8Bytes(text, buffer);
        EXPECT_EQ(StringHelper::BytesToString(buffer), written);
    }
    EXPECT_EQ(StringHelper::GetBase64Str(BytesConvert("Zm9vYmFy")), "foobar");
    EXPECT_EQ(CreateMD5Hash("abc", MD5_STRING_CASE::UPPER), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(Utilities, LocalDatesAreEightHoursAhead) {
    constexpr int64_t kMondayMidnight = 1772380800;  // 2026-03-01 16:00 UTC
    EXPECT_EQ(DateTimeFormatString(ToUtcTime2Local(kMondayMidnight), enDTFormate::FULL),
              "2026-03-02 00:00:00");
    EXPECT_EQ(GetLocalTimeFormattedStrToUtc("20260302000000"), kMondayMidnight);
    // There is no 30 February, and the date is refused instead of running on into March.
    EXPECT_THROW(ULongToDateTime(20260230000000), std::invalid_argument);
    // Seven in the morning local time is an hour before the epoch, which gives 0 and not -3600.
    EXPECT_EQ(ToUtcSeconds({1970, 1, 1, 7}), 0);
    EXPECT_EQ(GetNewDayDeltaSec(kMondayMidnight - 5), 5);
    EXPECT_FALSE(IsSameDay(kMondayMidnight - 1, kMondayMidnight));
    EXPECT_EQ(DateTimeExtension::GetDayOfWeek({2026, 3, 1}), enKarstDayOfWeek::enSunday);
    // Weeks run from Monday to Sunday in local time: six days on is the same week, and one day
    // back is the week before.
    EXPECT_TRUE(IsSameWeek(kMondayMidnight, kMondayMidnight + 6 * s_daySecond));
    EXPECT_FALSE(IsSameWeek(kMondayMidnight - s_daySecond, kMondayMidnight));
    // The digits are read as 12 hours, 34 minutes and 56 seconds, or 45296 seconds, not as a
    // count.
    EXPECT_EQ(SecondsToTimeTextAuto(GetSecondsFromHourMinuteSecond(123456)), "12:34:56");
    EXPECT_EQ(SecondsToTimeTextAuto(90000), "1天1小时");

    SetDateWords([](std::string_view id) { return std::string(id) + " {0}"; });
    // The two moments are one second apart but on different local days, and that already counts as
    // one day.
    EXPECT_EQ(GetTimeBeforString(kMondayMidnight - 1, kMondayMidnight), "Time_DayBefore 1");
}

TEST_F(Utilities, APathIsFollowedAsFarAsItLeads) {
    const Ref<Node> root = Build(R"(<Node name="R"><Node name="A"><Node name="B"/></Node></Node>)");
    // A is found and X is not, so the result is the last node reached. When the first step fails,
    // as below, there is no node at all.
    EXPECT_EQ(StringExtension::GetHierarchyName(FindChildByName(root, "A/X/B")), "R.A");
    EXPECT_EQ(StringExtension::GetHierarchyName(FindChildByName(root, "X/A")), "<null>");
}

TEST_F(Utilities, ClearingAFolderSparesBareSubfoldersAndWhatLinksPointTo) {
    namespace fs = std::filesystem;
    const fs::path cleared = folder.Path() / "cleared", outside = folder.Path() / "outside";
    for (const fs::path& path : {cleared / "full", cleared / "bare/deep", outside}) {
        create_directories(path);
        ASSERT_TRUE(WriteFile(path / "file", "bytes"));
    }
    create_directory_symlink(outside, cleared / "link");

    // With false, a subfolder that holds a file directly is removed, while one that holds just
    // another folder stays with all its contents.
    ClearDirectory(cleared, false);
    EXPECT_FALSE(exists(cleared / "full"));
    EXPECT_TRUE(exists(cleared / "bare/deep/file"));
    ClearDirectory(cleared, true);
    EXPECT_FALSE(exists(cleared));
    // Clearing removes the link itself and must not follow it into the other folder.
    EXPECT_EQ(ReadFile(outside / "file"), "bytes");
    EXPECT_EQ(ReadFile(outside), std::nullopt);
    EXPECT_FALSE(WriteFile(cleared / "file", ""));
}

struct Tree {
    int value = 0;
    std::vector<std::shared_ptr<Tree>> branches;
    PW_JSON(value, branches);
};

TEST_F(Utilities, DeepCopiesShareNothing) {
    const Tree tree{1, {std::make_shared<Tree>(Tree{2})}};
    for (const Tree& copy : {DeepCopyByReflection(tree), DeepCopyBySerialization(tree)}) {
        // A copy that took over the pointer would share the branch, so the address must differ
        // while the value stays the same.
        EXPECT_NE(copy.branches.at(0), tree.branches[0]);
        EXPECT_EQ(copy.branches.at(0)->value, 2);
    }
}

TEST_F(Utilities, Views) {
    DictionaryView<int, std::string> view;
    view.Add(1, "one");
    view.Set(2, "two");
    EXPECT_THROW(view.Add(2, "again"), std::invalid_argument);
    EXPECT_THROW(view[3], std::out_of_range);

    auto walk = view.GetEnumerator();
    // Walking past the end keeps answering false. After Reset the walk stands before the first
    // entry, so MoveNext must come before Current.
    EXPECT_TRUE(walk.MoveNext() && walk.MoveNext() && !walk.MoveNext() && !walk.MoveNext());
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current().second, "one");

    std::vector list{1, 2};
    // The source is a view of the list being extended, so the items to add must be settled before
    // the list grows, or the loop would chase its own end.
    ReadonlyContextExtension::AddRange(list, ReadonlyContext(&list));
    EXPECT_THAT(list, testing::ElementsAre(1, 2, 1, 2));
}

}  // namespace
}  // namespace pw
