#include "engine/storage/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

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

TEST_F(Save, AFailedWriteIsReportedOnceAndTriedAgain) {
    Preferences::SetInt("old", 1);
    RunFrames(1);
    {
        const FullDisk full;
        Preferences::SetInt("new", 2);
        RunFrames(3);
    }
    ExpectFault("cannot write");
    RunFrames(1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("old"), 1);
    EXPECT_EQ(Preferences::GetInt("new"), 2);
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
        EXPECT_FALSE(Preferences::HasKey("large"));
        EXPECT_TRUE(bytesOf(folder.Path() / movedTo) == damaged);
    }
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_TRUE(Preferences::HasKey("fresh"));
}

TEST_F(Save, ASecondCopyAndAnUnusableFolderAreRefused) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { SaveFile second(File()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_THAT([&] { SaveFile inside(File() / "save.db"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot save")));
}

}  // namespace
}  // namespace pw
