#include "engine/storage/preferences.h"

#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class Save : public EngineTest {
protected:
    Save() { Preferences::Open(folder.Path()); }

    void Restart() {
        Reboot();
        Preferences::Open(folder.Path());
    }

    fs::path File() const { return folder.Path() / "save.db"; }
};

std::string BytesOf(const fs::path& path) {
    return (std::stringstream() << std::ifstream(path).rdbuf()).str();
}

/// While it exists, the player's lines are caught rather than shown.
class Told {
public:
    Told() {
        Faults::SetTeller([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~Told() { Faults::SetTeller(nullptr); }

    std::vector<std::string> lines;
};

/// Runs `run` in a child process as a player, without the superuser's rights, meets the save: where the
/// tests run as the superuser, as the user nobody, who is given `own` and all in it first. Gives what
/// `run` returns, or the message of what it throws.
std::string AsAPlayer(const fs::path& own, const std::function<std::string()>& run) {
    constexpr int kNobody = 65534;
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    if (fork() == 0) {
        close(said[0]);
        std::string result;
        try {
            if (geteuid() == 0) {
                const auto give = [](const fs::path& path) {
                    if (lchown(path.c_str(), kNobody, kNobody) != 0)
                        throw std::runtime_error("cannot give it away");
                };
                if (!own.empty()) {
                    give(own);
                    for (const auto& entry : fs::recursive_directory_iterator(own)) give(entry.path());
                }
                if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                    throw std::runtime_error("cannot be nobody");
            }
            result = run();
        } catch (const std::exception& error) {
            result = error.what();
        }
        _exit(write(said[1], result.data(), result.size()) < 0);
    }
    close(said[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
    close(said[0]);
    wait(nullptr);
    return result;
}

/// What a save of `file` says when it cannot be used, as a player meets it.
std::string RefusalOf(const fs::path& file) {
    return AsAPlayer({}, [&] {
        SaveFile save(file);
        return std::string();
    });
}

/// The files of `folder` that `line` names and that do not exist.
std::vector<std::string> MissingNamesIn(std::string_view line, const fs::path& folder) {
    std::vector<std::string> missing;
    const std::string prefix = folder.string() + "/";
    for (size_t at = line.find(prefix); at != std::string_view::npos; at = line.find(prefix, at + 1)) {
        const std::string name(line.substr(at, line.find_first_of(" ,;:)", at) - at));
        if (!fs::exists(name)) missing.push_back(name);
    }
    return missing;
}

/// While it exists, no file of this process can grow.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

TEST_F(Save, KeepsValuesAndTheirTypesForItsOwnerAlone) {
    const std::string text("a'é");
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("cash", 2.f);
    Preferences::SetString("digits", "007");
    Preferences::SetString("text", text);
    Preferences::SetInt("gone", 1);
    RunFrames(1);
    for (const auto& file : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;

    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("cash"), 2.f);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetInt("cash", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("level"), -3.f);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::SetInt("new", 1);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_TRUE(Preferences::HasKey("new"));
}

TEST_F(Save, AKillLeavesAWholeFrame) {
    for (int round = 0; round < 10; ++round) {
        Reboot();
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences::Open(folder.Path());
            for (int frame = 1;; ++frame) {
                Preferences::SetInt("first", frame);
                Preferences::SetString("large", std::string(20'000, 'a' + frame % 26));
                Preferences::SetInt("last", frame);
                Preferences::Commit();
                if (frame == 1) close(committed[1]);
            }
        }
        close(committed[1]);
        char end;
        EXPECT_EQ(read(committed[0], &end, 1), 0);
        close(committed[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 2));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences::Open(folder.Path());
        const int frame = Preferences::GetInt("first");
        EXPECT_GT(frame, 0);
        EXPECT_EQ(Preferences::GetInt("last"), frame);
        EXPECT_TRUE(Preferences::GetString("large") == std::string(20'000, 'a' + frame % 26));
        Preferences::DeleteAll();
    }
}

TEST_F(Save, AFailedWriteIsToldOnceAndTriedAgain) {
    using testing::HasSubstr;
    Preferences::SetInt("old", 1);
    RunFrames(1);
    const Told told;
    {
        const FullDisk full;
        Preferences::SetInt("new", 2);
        RunFrames(3);
        EXPECT_THAT(Preferences::LastFailure(), HasSubstr("cannot write " + File().string()));
    }
    ExpectFault("cannot write");
    EXPECT_THAT(told.lines, testing::ElementsAre(HasSubstr("cannot write " + File().string())));
    RunFrames(1);
    EXPECT_EQ(Preferences::LastFailure(), "");
    Restart();
    EXPECT_EQ(Preferences::GetInt("old"), 1);
    EXPECT_EQ(Preferences::GetInt("new"), 2);

    // A run that ends on a failed commit leaves it to be told when the program ends.
    {
        const FullDisk full;
        Preferences::SetInt("last", 3);
        Reboot();
    }
    ExpectFault("cannot write");
    EXPECT_THAT(Preferences::LastFailure(), HasSubstr("cannot write"));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("last"));
    RunFrames(1);
    EXPECT_EQ(Preferences::LastFailure(), "");
}

TEST_F(Save, ADamagedFileIsMovedAsideUntouched) {
    const auto bytesOf = [](const fs::path& path) {
        return (std::stringstream() << std::ifstream(path).rdbuf()).str();
    };
    const struct {
        std::function<void()> damage;
        const char* movedTo;
    } cases[] = {{[&] { std::ofstream(File()) << "this is not a database, however long it goes on"; },
                  "save.db.damaged"},
                 {[&] { fs::resize_file(File(), fs::file_size(File()) / 2); }, "save.db.damaged-2"}};

    for (const auto& [damage, movedTo] : cases) {
        Preferences::SetString("large", std::string(50'000, 'x'));
        Reboot();
        damage();
        const std::string damaged = bytesOf(File());

        Preferences::Open(folder.Path());
        ExpectFault(movedTo);
        EXPECT_TRUE(Preferences::GetString("large") ==
                    std::string(50'000, 'x'));  // of the first session's copy
        EXPECT_TRUE(bytesOf(folder.Path() / movedTo) == damaged);
    }
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_TRUE(Preferences::HasKey("fresh"));
}

/// Some thirty values, as a player's save holds, with text long enough to fill pages of its own. Each
/// text repeats its key, so that a page that holds any of a value names it.
class PlayedSave : public Save {
protected:
    static constexpr int kValues = 35;
    static constexpr size_t kPage = 4096;  // SQLite's, by default

    static std::string Key(int number) { return fmt::format("key{:02}", number); }

    static std::string Text(int number, char round) {
        std::string text;
        while (text.size() < static_cast<size_t>(number * 173 % 2000))
            text += fmt::format("[{}{}]", Key(number), round);
        return text;
    }

    /// As a player has it after round `round`, at level `level`.
    static void Play(char round, int level) {
        for (int number = 0; number < kValues; ++number)
            Preferences::SetString(Key(number), Text(number, round));
        Preferences::SetInt("GameLevel", level);
    }

    /// The save folder as it is now, less the log; it is set back with Restore.
    void Keep() {
        Reboot();
        for (const auto& file : fs::directory_iterator(folder.Path()))
            if (file.path().extension() != ".lock") fs::copy(file, kept.Path());
    }

    void Restore() {
        Reboot();
        for (const auto& file : fs::directory_iterator(folder.Path())) fs::remove_all(file);
        for (const auto& file : fs::directory_iterator(kept.Path())) fs::copy(file, folder.Path());
    }

    /// The page of a compact file that ends the long value of a key, which it gives: its next page, in
    /// the first four bytes of an overflow page, is none.
    static size_t LastPageOfALongValue(const std::string& file, std::string& key) {
        for (size_t page = 1; page < file.size() / kPage; ++page) {
            const std::string_view bytes = std::string_view(file).substr(page * kPage, kPage);
            const size_t named = bytes.find("[key");
            if (bytes.substr(0, 4) != std::string_view("\0\0\0\0", 4) || named == std::string_view::npos)
                continue;
            key = std::string(bytes.substr(named + 1, Key(0).size()));
            return page;
        }
        ADD_FAILURE() << "no long value";
        return 0;
    }

    static void Overwrite(const fs::path& file, size_t page, const std::string& bytes) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
            .seekp(page * kPage)
            .write(bytes.data(), kPage);
    }

    static std::string RandomPage(std::mt19937& random) {
        std::string bytes(kPage, 0);
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    }

    /// Changes the file as another program would.
    static void Run(const fs::path& file, const char* sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(other);
    }

    TemporaryFolder kept;
};

// The copy of the last start gives back what the file cannot, and without it a page that leads to no
// other costs the values that stood on it alone.
TEST_F(PlayedSave, ADamagedPageCostsAtMostTheValuesOnIt) {
    Play('a', 6);
    Restart();
    Play('b', 7);
    Keep();
    const std::string file = BytesOf(File());
    ASSERT_GT(file.size(), 10 * kPage);

    std::mt19937 random(24);
    for (size_t page = 0; page < file.size() / kPage; ++page) {
        const std::string_view before = std::string_view(file).substr(page * kPage, kPage);
        // The first page holds the tables, and an inner page of the table leads to others.
        const bool leadsToOthers = page == 0 || before[0] == 0x02;
        for (const bool withCopy : {true, false}) {
            Restore();
            if (!withCopy) fs::remove(folder.Path() / "save.db.last-good");
            std::string damaged(kPage, 0);
            for (char& byte : damaged) byte = static_cast<char>(random());
            std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary)
                .seekp(page * kPage)
                .write(damaged.data(), kPage);

            Preferences::Open(folder.Path());
            ExpectFault("save.db.damaged");
            const auto trace = testing::Message()
                               << "page " << page + 1 << (withCopy ? " with" : " without") << " the copy";
            for (int number = 0; number < kValues; ++number) {
                const bool mayBeLost = leadsToOthers || before.find(Key(number)) != std::string_view::npos;
                const std::string value = Preferences::GetString(Key(number), "lost");
                const std::string fallback = withCopy ? Text(number, 'a') : "lost";
                if (withCopy || !leadsToOthers)
                    EXPECT_TRUE(value == Text(number, 'b') || (mayBeLost && value == fallback))
                        << trace << Key(number);
            }
            if (withCopy) EXPECT_GE(Preferences::GetInt("GameLevel"), 6) << trace;
        }
    }
}

TEST_F(PlayedSave, AnEmptiedFileComesBackFromTheCopyAndIsToldOnce) {
    Play('a', 6);
    Restart();
    Play('b', 7);
    Reboot();
    fs::resize_file(File(), 0);
    fs::remove(fs::path(File()) += "-wal");

    const Told told;
    Preferences::Open(folder.Path());
    ExpectFault("save.db.damaged");
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 6);
    EXPECT_EQ(Preferences::GetString(Key(kValues - 1)), Text(kValues - 1, 'a'));
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_THAT(told.lines[0], testing::HasSubstr(fmt::format("{} values were kept", kValues + 1)));
    EXPECT_THAT(told.lines[0], testing::HasSubstr((folder.Path() / "save.db.damaged").string()));
    EXPECT_EQ(fs::file_size(folder.Path() / "save.db.damaged"), 0u);

    Restart();
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 6);
}

// A kill during the salvage leaves what a kill at that moment leaves: the damaged file, and perhaps a draft
// that was not finished, or a finished draft beside the damaged file or in place of the one that moved aside.
TEST_F(PlayedSave, AKillDuringTheSalvageLosesNothingThatItKept) {
    Play('a', 6);
    Restart();
    Play('b', 7);
    Keep();
    const fs::path draft = fs::path(File()) += ".salvaged";
    const fs::path aside = folder.Path() / "save.db.damaged";

    Restore();  // killed as it took the damaged file's place
    fs::rename(File(), draft);
    std::ofstream(aside) << "the file that moved aside";
    Preferences::Open(folder.Path());
    ExpectFault(
        "that the last start began is finished: what it kept stands in the file's place, and no "
        "damaged file was left to move aside");
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 7);
    EXPECT_EQ(Preferences::GetString(Key(kValues - 1)), Text(kValues - 1, 'b'));
    EXPECT_FALSE(fs::exists(draft));

    Restore();  // killed as it moved the damaged file aside, after its journal: here the older copy
    fs::rename(File(), draft);
    fs::copy(folder.Path() / "save.db.last-good", File());
    const std::string older = BytesOf(File());
    std::ofstream(fs::path(aside) += "-wal") << "the journal that moved aside";
    Preferences::Open(folder.Path());
    ExpectFault("is finished: what it kept stands in the file's place, and the damaged file was moved to " +
                aside.string());
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 7);
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_TRUE(BytesOf(aside) == older);

    Restore();  // killed while it wrote the draft, of a file damaged at the end
    const fs::path unfinished = fs::path(File()) += ".salvaging";
    std::ofstream(unfinished) << "half of a draft";
    fs::resize_file(File(), fs::file_size(File()) - kPage);
    Preferences::Open(folder.Path());
    ExpectFault("save.db.damaged");
    const int level = Preferences::GetInt("GameLevel");
    EXPECT_GE(level, 6);
    EXPECT_FALSE(fs::exists(unfinished));
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameLevel"), level);
}

// What the salvage kept waits in memory, and the damaged file in its place, until the new file can be
// written in full: so a start on a full disk salvages the damaged file again, and room that comes back
// in the run takes it aside at the next try, though nothing else changed.
TEST_F(PlayedSave, ADamagedSaveOnAFullDiskKeepsWhatItKept) {
    using testing::HasSubstr;
    Play('a', 9);
    Restart();
    Play('b', 11);
    Keep();
    const auto played = [] {
        std::vector<std::optional<Preference>> values = {Preferences::Get("GameLevel")};
        for (int number = 0; number < kValues; ++number) values.push_back(Preferences::Get(Key(number)));
        return values;
    };
    const fs::path aside = folder.Path() / "save.db.damaged";
    const auto damage = [&] {
        Restore();
        std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary)
            .seekp(2 * kPage)
            .write(std::string(kPage, '\xa5').data(), kPage);
        return BytesOf(File());
    };
    const std::string damaged = damage();
    Preferences::Open(folder.Path());
    ExpectFault("save.db.damaged");
    const auto kept = played();
    ASSERT_EQ(Preferences::GetInt("GameLevel"), 11);

    damage();
    Told told;
    {
        const FullDisk full;
        Preferences::Open(folder.Path());
        EXPECT_TRUE(played() == kept);
        RunFrames(2);
        Reboot();
    }
    Faults::Take();
    EXPECT_THAT(told.lines, testing::ElementsAre(HasSubstr("the damaged file stays in its place"),
                                                 HasSubstr("cannot write " + File().string())));
    EXPECT_TRUE(BytesOf(File()) == damaged);
    EXPECT_FALSE(fs::exists(aside));
    Preferences::Open(folder.Path());
    ExpectFault("the damaged file was moved to " + aside.string());
    EXPECT_TRUE(played() == kept);

    // Each try writes the whole new file, and they come a second apart.
    damage();
    told.lines.clear();
    {
        const FullDisk full;
        Preferences::Open(folder.Path());
    }
    RunSeconds(0.95);
    Faults::Take();
    EXPECT_TRUE(BytesOf(File()) == damaged);
    EXPECT_THAT(told.lines, testing::ElementsAre(HasSubstr("the damaged file stays in its place")));
    RunSeconds(0.1);
    Faults::Take();
    EXPECT_THAT(told.lines.back(),
                HasSubstr("is written, and the damaged file was moved to " + aside.string()));
    EXPECT_TRUE(BytesOf(aside) == damaged);
    Restart();
    EXPECT_TRUE(played() == kept);
}

// A valid file of a table that the game would fail to write, as another program makes it, is damaged for
// the game: it is set aside, the values come from the copy, and the copy stays as it was.
TEST_F(PlayedSave, AFileOfAnotherShapeIsSetAsideAndTheCopyKept) {
    using testing::HasSubstr;
    const char* const shapes[] = {
        "CREATE TABLE preferences (key INTEGER PRIMARY KEY, value); INSERT INTO preferences VALUES (1, 2)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, since) WITHOUT ROWID;"
        "INSERT INTO preferences VALUES ('GameLevel', 1, 0)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER) STRICT, WITHOUT ROWID;"
        "INSERT INTO preferences VALUES ('GameLevel', 1)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'refused'); END",
    };
    Play('a', 9);
    Restart();
    Keep();
    const fs::path copy = folder.Path() / "save.db.last-good";
    const std::string copied = BytesOf(copy);

    for (const char* shape : shapes) {
        Restore();
        fs::remove(File());
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, shape, nullptr, nullptr, nullptr), SQLITE_OK) << shape;
        sqlite3_close(other);
        const std::string foreign = BytesOf(File());

        const Told told;
        Preferences::Open(folder.Path());
        EXPECT_THAT(told.lines, testing::ElementsAre(HasSubstr("another shape"))) << shape;
        ExpectFault("save.db.damaged");
        EXPECT_EQ(Preferences::GetInt("GameLevel"), 9) << shape;
        EXPECT_EQ(Preferences::GetString(Key(kValues - 1)), Text(kValues - 1, 'a')) << shape;
        EXPECT_TRUE(BytesOf(copy) == copied) << shape;
        EXPECT_TRUE(BytesOf(folder.Path() / "save.db.damaged") == foreign) << shape;

        Preferences::SetInt("GameLevel", 10);
        EXPECT_TRUE(Preferences::Commit()) << shape;
        Restart();
        EXPECT_EQ(Preferences::GetInt("GameLevel"), 10) << shape;
    }
}

// SQLite refuses a file that is shorter than its header says; the pages that it still has whole are read.
TEST_F(PlayedSave, ATruncatedFileKeepsItsWholePages) {
    Play('a', 9);
    Restart();
    Play('b', 11);
    Keep();
    const std::string file = BytesOf(File());
    // A row of an inner page is read only past the leaves on one side of it.
    const auto onAnInnerPage = [&](const std::string& key) {
        for (size_t page = 1; page < file.size() / kPage; ++page)
            if (file[page * kPage] == 0x02 && file.find(key, page * kPage) < (page + 1) * kPage) return true;
        return false;
    };

    for (const size_t cut : {kPage, 2 * kPage + 100, file.size() / 2, file.size() - kPage - 100}) {
        Restore();
        fs::resize_file(File(), cut);
        Preferences::Open(folder.Path());
        ExpectFault("save.db.damaged");
        const std::string_view lost = std::string_view(file).substr(cut / kPage * kPage);
        const auto mayBeLost = [&](const std::string& key) {
            return lost.find(key) != std::string_view::npos || onAnInnerPage(key);
        };
        for (int number = 0; number < kValues; ++number) {
            const std::string value = Preferences::GetString(Key(number));
            EXPECT_TRUE(value == Text(number, 'b') || (mayBeLost(Key(number)) && value == Text(number, 'a')))
                << "cut at " << cut << ": " << Key(number);
        }
        const int level = Preferences::GetInt("GameLevel");
        EXPECT_TRUE(level == 11 || (mayBeLost("GameLevel") && level == 9)) << "cut at " << cut;
    }
}

// A copy that cannot be read whole gives what it can, as the file does, beside a file that is damaged,
// missing or empty; it is set aside as it is, and no copy is taken over it.
TEST_F(PlayedSave, ADamagedCopyGivesWhatItCanAndIsSetAside) {
    using testing::HasSubstr, testing::IsEmpty;
    Play('a', 6);
    Restart();
    Play('b', 7);
    Keep();
    const fs::path copy = folder.Path() / "save.db.last-good";
    std::string onTheDamagedPage;
    const size_t page = LastPageOfALongValue(BytesOf(copy), onTheDamagedPage);
    ASSERT_EQ(BytesOf(File())[kPage], 0x02);  // the table's first page, which leads to all its rows
    std::mt19937 random(34);

    const struct {
        const char* file;
        std::function<void()> damage;
        bool damagedCopy;
    } cases[] = {
        {"damaged", [&] { Overwrite(File(), 1, RandomPage(random)); }, true},
        {"missing", [&] { fs::remove(File()); }, true},
        {"empty", [&] { fs::resize_file(File(), 0); }, true},
        {"missing", [&] { fs::remove(File()); }, false},
    };
    for (const auto& [file, damage, damagedCopy] : cases) {
        const auto trace = testing::Message() << file << (damagedCopy ? " beside a damaged copy" : "");
        Restore();
        damage();
        if (damagedCopy) Overwrite(copy, page, RandomPage(random));
        const std::string copied = BytesOf(copy);

        Told told;
        Preferences::Open(folder.Path());
        Faults::Take();
        ASSERT_EQ(told.lines.size(), 1u) << trace;
        EXPECT_THAT(told.lines[0], HasSubstr("values were kept")) << trace;
        EXPECT_THAT(MissingNamesIn(told.lines[0], folder.Path()), IsEmpty()) << trace;
        EXPECT_EQ(Preferences::GetInt("GameLevel"), 6) << trace;
        for (int number = 0; number < kValues; ++number)
            if (!damagedCopy || Key(number) != onTheDamagedPage)
                EXPECT_TRUE(Preferences::GetString(Key(number)) == Text(number, 'a')) << trace << Key(number);
        const fs::path aside = fs::path(copy) += ".damaged";
        if (damagedCopy) {
            EXPECT_THAT(told.lines[0], HasSubstr("its copy of the last sound start could not be read whole"));
            EXPECT_TRUE(BytesOf(aside) == copied) << trace;
        } else {
            EXPECT_THAT(told.lines[0], HasSubstr("the file is missing"));
            EXPECT_FALSE(fs::exists(aside));
        }

        Restart();
        EXPECT_EQ(Preferences::GetInt("GameLevel"), 6) << trace;
        Reboot();
        fs::remove(File());
        Preferences::Open(folder.Path());  // from the copy taken at the sound start
        ExpectFault("the file is missing");
        EXPECT_EQ(Preferences::GetInt("GameLevel"), 6) << trace;
    }
}

// SQLite's check does not look inside a long value: a page of one that a torn write zeroed reads as
// zero bytes. Neither that nor any value that the store cannot have written stands at a start, and the
// copy's whole value takes its place.
TEST_F(PlayedSave, AValueThatItCannotHaveWrittenIsDamage) {
    Play('a', 6);
    Restart();
    Play('b', 7);
    Reboot();
    Run(File(), "VACUUM");
    Keep();
    const fs::path copy = folder.Path() / "save.db.last-good";
    const std::string copied = BytesOf(copy);
    std::string zeroed;
    const size_t page = LastPageOfALongValue(BytesOf(File()), zeroed);
    const auto changed = [&](const char* sql) { return [&, sql] { Run(File(), sql); }; };

    const struct {
        std::string key;
        std::function<void()> damage;
    } cases[] = {
        {zeroed, [&] { Overwrite(File(), page, std::string(kPage, 0)); }},
        {"key05", changed("UPDATE preferences SET value = CAST(X'610062' AS TEXT) WHERE key = 'key05'")},
        {"key05", changed("UPDATE preferences SET value = CAST(X'61FF62' AS TEXT) WHERE key = 'key05'")},
        {"key05", changed("UPDATE preferences SET value = X'6162' WHERE key = 'key05'")},
        {"GameLevel", changed("UPDATE preferences SET value = 1099511627783 WHERE key = 'GameLevel'")},
        {"GameLevel", changed("UPDATE preferences SET value = 7.1 WHERE key = 'GameLevel'")},
        {"", changed("INSERT INTO preferences VALUES (CAST(X'6B0031' AS TEXT), 1)")},
        {"", changed("INSERT INTO preferences VALUES (CAST(X'6BFF' AS TEXT), 1)")},
        {"", changed("INSERT INTO preferences VALUES (X'6B31', 1)")},
    };
    for (const auto& [key, damage] : cases) {
        Restore();
        damage();
        Preferences::Open(folder.Path());
        ExpectFault("it holds a value that the game does not store");
        const auto trace = testing::Message() << "damaged " << (key.empty() ? "by a key" : key);
        EXPECT_EQ(Preferences::GetInt("GameLevel"), key == "GameLevel" ? 6 : 7) << trace;
        for (int number = 0; number < kValues; ++number)
            EXPECT_TRUE(Preferences::GetString(Key(number)) == Text(number, Key(number) == key ? 'a' : 'b'))
                << trace << Key(number);
        EXPECT_EQ(Preferences::HasKey("k1"), false) << trace;
        EXPECT_TRUE(BytesOf(copy) == copied) << trace;
    }
}

// A key or a text with a zero byte, or one that is not UTF-8, would read back as damage: it is refused
// when it is set, and all else is written as before.
TEST_F(Save, RefusesWhatItCouldNotReadBack) {
    using testing::HasSubstr, testing::ThrowsMessage;
    const struct {
        std::string key, text;
    } cases[] = {
        {"text", std::string("a\0b", 3)}, {"text", "a\xff"}, {std::string("k\0", 2), "a"}, {"k\xe9", "a"}};
    Preferences::SetInt("level", 3);
    for (const auto& [key, text] : cases) {
        EXPECT_THAT([&] { Preferences::SetString(key, text); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("UTF-8, without a zero byte")));
        EXPECT_FALSE(Preferences::HasKey(key));
    }
    EXPECT_TRUE(Preferences::Commit());
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);

    SaveFile::Values values = {{"text", std::string("a\0b", 3)}};
    Reboot();
    SaveFile file(File());
    file.Load();
    EXPECT_THROW(file.Store(values, {"text"}), std::invalid_argument);
}

// Ten damaged starts leave the newest three damaged files, and of the copy as many.
TEST_F(Save, KeepsTheNewestOfWhatItSetsAside) {
    for (int start = 1; start <= 10; ++start) {
        Preferences::SetInt("start", start);
        Reboot();
        std::ofstream(File()) << "damaged at start " << start;
        std::ofstream(fs::path(File()) += ".last-good") << "a copy damaged at start " << start;
        Preferences::Open(folder.Path());
        ExpectFault(start == 1 ? "moved to " + File().string() + ".damaged;"
                               : fmt::format("moved to {}.damaged-{};", File().string(), start));
    }
    std::vector<std::string> aside;
    for (const auto& file : fs::directory_iterator(folder.Path()))
        if (file.path().string().find(".damaged") != std::string::npos)
            aside.push_back(file.path().filename());
    EXPECT_THAT(aside,
                testing::UnorderedElementsAre("save.db.damaged-8", "save.db.damaged-9", "save.db.damaged-10",
                                              "save.db.last-good.damaged-8", "save.db.last-good.damaged-9",
                                              "save.db.last-good.damaged-10"));
    EXPECT_EQ(BytesOf(folder.Path() / "save.db.damaged-10"), "damaged at start 10");
}

// A folder whose changes cannot be synced, as one that its owner cannot list: the renames stand, so the
// salvage is done, no name that it gives is missing, and the new file is never taken for the damaged one.
TEST_F(PlayedSave, AFolderThatCannotBeSyncedLeavesTheSalvageDone) {
    using testing::HasSubstr, testing::IsEmpty;
    Play('a', 6);
    Restart();
    Play('b', 7);
    Reboot();
    std::ofstream(File()) << "this is not a database, however long it goes on";
    const std::string told = AsAPlayer(folder.Path(), [&] {
        const Told told;
        fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::owner_exec);
        Preferences::Open(folder.Path());
        for (const int after : {1, 2}) {
            Preferences::SetInt("after", after);
            Preferences::Commit();
        }
        fs::permissions(folder.Path(), fs::perms::owner_all);
        std::string lines;
        for (const std::string& line : told.lines) lines += line + "\n";
        return lines;
    });
    EXPECT_THAT(told,
                testing::MatchesRegex("[^\n]*the damaged file was moved to " + File().string() +
                                      ".damaged; the folder's renames may not be on the disk yet [^\n]*\n"));
    EXPECT_THAT(MissingNamesIn(told, folder.Path()), IsEmpty());
    EXPECT_FALSE(fs::exists(folder.Path() / "save.db.damaged-2"));
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 6);
    EXPECT_EQ(Preferences::GetInt("after"), 2);
}

// SQLite tells a file that it opened only to read as an error of the disk, and a folder that refuses its
// journal as a read-only database: the player is told which cannot be written, and why.
TEST_F(Save, AFileOrFolderThatCannotBeWrittenIsNamedWithItsRights) {
    using testing::HasSubstr;
    Preferences::SetInt("level", 1);
    Reboot();
    const struct {
        fs::path closed;
        fs::perms rights, open;
        std::string says;
    } cases[] = {
        {File(), fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_write,
         "the file " + File().string() + " can only be read (its rights are 0400)"},
        {folder.Path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perms::owner_all,
         "the folder " + folder.Path().string() +
             " cannot be written, as its journal must be (its rights are 0500)"},
    };
    for (const auto& [closed, rights, open, says] : cases) {
        const std::string failure = AsAPlayer(folder.Path(), [&] {
            const Told told;
            fs::permissions(closed, rights);
            std::string failure;
            try {
                Preferences::Open(folder.Path());
                Preferences::SetInt("level", 2);
                Preferences::Commit();
                failure = Preferences::LastFailure();
            } catch (const std::exception& error) {
                failure = error.what();
            }
            fs::permissions(closed, open);
            return failure;
        });
        EXPECT_THAT(failure, testing::EndsWith(File().string() + ": " + says));
    }
}

// A new save's copy holds what its first session stored, from its first commit on, though a kill ends it.
TEST_F(Save, ANewSavesFirstSessionIsInItsCopy) {
    Reboot();
    const pid_t child = fork();
    if (child == 0) {
        Preferences::Open(folder.Path());
        Preferences::SetInt("GameLevel", 2);
        Preferences::Commit();
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    fs::remove(fs::path(File()) += "-wal");
    std::ofstream(File()) << "this is not a database, however long it goes on";
    Preferences::Open(folder.Path());
    ExpectFault("1 of them from the copy");
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 2);
}

// However long the game ran and whatever it listed before, a failure that comes back after the disk had
// room again is told again.
TEST_F(Save, EachRunOfFailuresIsToldWithItsCause) {
    const Told told;
    const auto failAndRecover = [&](int level) {
        {
            const FullDisk full;
            Preferences::SetInt("level", level);
            RunFrames(2);
        }
        RunFrames(1);
        EXPECT_EQ(Preferences::LastFailure(), "");
    };
    failAndRecover(1);
    failAndRecover(2);
    EngineLog::SetEcho(false);  // a thousand faults fill the list
    for (int fault = 0; fault < 1000; ++fault) Faults::Report("exception", fmt::format("fault {}", fault));
    EngineLog::SetEcho(true);
    failAndRecover(3);
    Faults::Take();

    const auto toldWithCause = testing::ContainsRegex("^cannot write " + File().string() + ": .+");
    EXPECT_THAT(told.lines, testing::ElementsAre(toldWithCause, toldWithCause, toldWithCause));
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(Save, ASecondCopyAndAnUnusableFolderAreRefused) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { SaveFile second(File()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_THAT([&] { SaveFile inside(File() / "save.db"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot save")));
}

TEST_F(Save, AnUnusableSaveIsBlamedForItsOwnCause) {
    using testing::HasSubstr, testing::Not;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    const fs::path closed = folder.Path() / "closed";
    fs::create_directory(closed);
    // Closed to its owner too, so that it refuses whoever runs the test; the superuser alone would pass.
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const fs::path open = folder.Path() / "open";
    fs::create_directories(open / "save.lock");
    fs::permissions(open, fs::perms::all);

    const struct {
        fs::path file;
        testing::Matcher<std::string> says;
    } cases[] = {
        {closed / "save" / "save.db",
         AllOf(HasSubstr("cannot save in " + (closed / "save").string()), HasSubstr("Permission denied"))},
        {open / "save.db", AllOf(HasSubstr((open / "save.lock").string()), HasSubstr("Is a directory"),
                                 Not(HasSubstr("cannot save in")))},
    };
    for (const auto& [file, says] : cases) EXPECT_THAT(RefusalOf(file), says) << file;
}

}  // namespace
}  // namespace pw
