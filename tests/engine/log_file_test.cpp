/*
 * Starts real processes that open the log and then the save in one folder, to check which of them
 * owns the log file. StartGame forks a copy and StatusOf waits for it; the exit status tells
 * whether that copy got the save and played.
 */
#include "engine/platform/log_file.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string BytesOf(const fs::path& path) {
    return (std::stringstream() << std::ifstream(path).rdbuf()).str();
}

/// A process that starts as the game does: the log, some work, the save; and one that gets the save plays
/// for a while. Its status tells whether it played.
pid_t StartGame(const fs::path& folder, std::chrono::milliseconds work) {
    // The parent returns with the child's id; everything below runs in the child, which leaves
    // through _exit so that it runs none of the test program's own clean-up.
    const pid_t child = fork();
    if (child != 0) return child;
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // what the terminal would show
    LogFile log;
    log.Open(folder, false);
    std::this_thread::sleep_for(work);
    try {
        Preferences::Open(folder);
        EngineLog::Info("playing");
        // Longer than the spread of starting delays, so the other copies come while this one still
        // has the save.
        std::this_thread::sleep_for(300ms);
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        log.TellPlayer(error.what());
        _exit(EXIT_FAILURE);
    }
}

int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives -1 and is not mistaken for one that exited.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LogFile, OfCopiesStartedTogetherTheOneThatPlaysKeepsTheLog) {
    constexpr int kRounds = 5, kCopies = 12;
    // The fixed seed gives the same delays, 0 to 39 ms, in each run.
    std::mt19937 random(12);
    for (int round = 0; round < kRounds; ++round) {
        const TemporaryFolder folder;
        // All copies are started before the first is waited for; otherwise they would not compete.
        std::vector<pid_t> copies;
        for (int copy = 0; copy < kCopies; ++copy)
            copies.push_back(StartGame(folder.Path(), std::chrono::milliseconds(random() % 40)));
        int played = 0;
        for (const pid_t copy : copies) played += StatusOf(copy) == EXIT_SUCCESS;

        EXPECT_EQ(played, 1) << "round " << round;
        EXPECT_THAT(BytesOf(folder.Path() / LogFile::kName), testing::HasSubstr("playing\n"))
            << "round " << round;
    }
}

TEST(LogFile, APreviousLogThatCannotBeMovedAsideIsLeftAlone) {
    const TemporaryFolder folder;
    const fs::path log = folder.Path() / LogFile::kName;
    std::ofstream(log) << "the last run\n";
    // A folder with something in it cannot be replaced by renaming a file over it.
    fs::create_directories(folder.Path() / LogFile::kPreviousName / "in the way");

    EXPECT_EQ(StatusOf(StartGame(folder.Path(), 0ms)), EXIT_SUCCESS);
    // The game still plays, but without writing over the log it could not move.
    EXPECT_EQ(BytesOf(log), "the last run\n");
}

}  // namespace
}  // namespace pw
