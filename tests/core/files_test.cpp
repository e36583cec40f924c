/*
 * Covers path functions, file operations with their failure reports, a text file of lines and the
 * binary buffer format. The file tests work in a temporary folder and collect each report through
 * the failure delegate.
 */
#include "core/files/byte_buffer.h"
#include "core/files/file_manager.h"
#include "core/files/line_file.h"
#include "engine/settings.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using namespace CFileManager;
using namespace CMemoryManager;
using testing::ElementsAre;

TEST(FilePaths, AreJoinedAndSplit) {
    // The cases include the odd ones: a leading dot starts no extension, ".." beyond the start of
    // a relative path is kept, and a single part gets a trailing slash.
    const std::pair<std::string, std::string> cases[] = {
        {GetFullName("Resident/Canvas_A"), "Canvas_A"},
        {GetFullName("/a"), "/a"},
        {EraseExtension("a.b.c"), "a.b"},
        {EraseExtension(".a"), ".a"},
        {GetExtension("a.b.c"), ".c"},
        {GetExtension("a."), ""},
        {GetFullDirectory("a\\b\\c.x"), "a/b"},
        {CombinePath("a/", "/b"), "a/b"},
        {CombinePath("", "b"), "b"},
        {CombinePaths({"a"}), "a/"},
        {CombinePaths({"a", "b", "c"}), "a/b/c"},
        {RelativeToAbsolutePath("a/./b/../c"), "a/c"},
        {RelativeToAbsolutePath("../../a"), "../../a"},
        {GetFullPathInResources("x\\Assets\\Resources\\y"), "y"},
        {GetMd5("abc"), "900150983CD24FB0D6963F7D28E17F72"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class Files : public EngineTest {
protected:
    Files() {
        Settings::kSaveDir.Set(folder.Path());
        s_delegateOnOperateFileFail() = [this](const std::string&, const std::string& message,
                                               enFileOperation, std::exception_ptr failure) {
            // The exclamation mark records that an exception came with the report.
            reports.push_back(message + (failure ? "!" : ""));
        };
    }

    std::vector<std::string> reports;
};

TEST_F(Files, AFailureIsReportedOnceAndLeavesTheOldContent) {
    const std::string file = GetCachePath("a.txt"), empty = GetCachePath("empty");
    // Offset 2 and length 3 pick "old" out of the text.
    ASSERT_TRUE(WriteFile(file, "..old", 2, 3) && WriteFile(empty, "") && CreateDirectory(GetCachePath("d")));
    uint8_t tooShort[2];
    // Five bytes from offset 2 run past the end of a text of three, and the old content must
    // survive.
    EXPECT_FALSE(WriteFile(file, "new", 2, 5));
    EXPECT_FALSE(WriteFile(GetCachePath("d"), "over a folder"));
    EXPECT_EQ(ReadFile(file, tooShort), 0u);
    EXPECT_FALSE(ReadFile(empty));
    EXPECT_FALSE(ReadFile(GetCachePath("missing")));
    // Five calls fail but four reports arrive: one of the three reads returns without one.
    EXPECT_THAT(reports, ElementsAre("FileStream.Write() Exception, TryCount = 3!",
                                     "File.WriteAllBytes() Exception, TryCount = 3!",
                                     "File.ReadAllBytes() Exception, TryCount = 3!",
                                     "File.ReadAllBytes() Exception, TryCount = 3"));
    EXPECT_EQ(ReadFile(file), "old");

    EXPECT_TRUE(ClearDirectory(GetCachePath(), {".txt"}, {}));
    EXPECT_FALSE(IsFileExist(file));
    // The folder and the empty file remain; neither has the extension that was to be cleared, and
    // the failed writes left nothing extra.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(Files, TheLineFileLiesInTheWritableFolder) {
    ReadText text;
    text.WriteIntoTxt("stale");
    // Init starts the file afresh, which drops the stale line.
    text.Init("one");
    text.WriteIntoTxt("two");
    EXPECT_THAT(text.GetmytxtList(), ElementsAre("one", "two"));
    EXPECT_TRUE(IsFileExist(folder.Path() / "MyTest/mytxt.txt"));
}

TEST(ByteBuffer, IsLittleEndianAndBounded) {
    std::vector<uint8_t> data(20);
    size_t at = 0;
    WriteString("ab", data, at);
    WriteLong(-2, data, at);
    // Eight bytes are left, but the string needs nine with its two-byte length. The position must
    // not move, or the date below wouldn't fit.
    EXPECT_THROW(WriteString("seven..", data, at), std::out_of_range);
    WriteDateTime({.year = 2000}, data, at);  // 630822816000000000 ticks
    EXPECT_THAT(data, ElementsAre(2, 0, 'a', 'b', 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x40,
                                  0xE4, 0x47, 0x02, 0x22, 0xC1, 0x08));
    at = 0;
    EXPECT_EQ(ReadString(data, at), "ab");
    // The bytes of -2 are taken as a length of 65534. After the throw the position is unchanged,
    // so the number can still be read.
    EXPECT_THROW(ReadString(data, at), std::out_of_range);
    EXPECT_EQ(ReadLong(data, at), -2);
    EXPECT_EQ(ReadDateTime(data, at), DateTime{.year = 2000});
    EXPECT_THROW(ReadByte(data, at), std::out_of_range);
    // Read as a date, -2 ticks are out of range and give the zero date instead of an exception.
    at = 4;
    EXPECT_EQ(ReadDateTime(data, at), kZeroDate);
}

}  // namespace
}  // namespace pw
