#include "engine/storage/preferences.h"

#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>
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

/// What a save of `file` says when it cannot be used, as a player without the superuser's rights meets it.
std::string RefusalOf(const fs::path& file) {
    constexpr int kNobody = 65534;
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    if (fork() == 0) {
        std::string refusal;
        try {
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                throw std::runtime_error("cannot be nobody");
            SaveFile save(file);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        _exit(write(said[1], refusal.data(), refusal.size()) < 0);
    }
    close(said[1]);
    std::string refusal(1000, 0);
    refusal.resize(std::max<ssize_t>(0, read(said[0], refusal.data(), refusal.size())));
    close(said[0]);
    wait(nullptr);
    return refusal;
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
    const std::string text("a\0'é", 5);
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

    // The new file has them; but a save that the player removed was meant to go.
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 6);
    Reboot();
    fs::remove(File());
    Preferences::Open(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("GameLevel"));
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
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 7);
    EXPECT_EQ(Preferences::GetString(Key(kValues - 1)), Text(kValues - 1, 'b'));
    EXPECT_FALSE(fs::exists(draft));

    Restore();  // killed as it moved the damaged file aside, after its journal: here the older copy
    fs::rename(File(), draft);
    fs::copy(folder.Path() / "save.db.last-good", File());
    const std::string older = BytesOf(File());
    std::ofstream(fs::path(aside) += "-wal") << "the journal that moved aside";
    Preferences::Open(folder.Path());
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
// in the run takes it aside at the next commit, though nothing else changed.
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

    damage();
    told.lines.clear();
    {
        const FullDisk full;
        Preferences::Open(folder.Path());
    }
    RunFrames(1);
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
