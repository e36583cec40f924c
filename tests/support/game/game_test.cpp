/*
 * Drives the real game through its robot, and ends it by a quit or by a kill. The constructor only
 * prepares the run, so SaveAtLevel has to come before the calls that boot the game. For a kill,
 * the game is played in a forked child, and the parent learns how that went from the wait status
 * alone.
 */
#include "support/game/game_test.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/date_time.h"
#include "state/service_settings.h"
#include "ui/forms/form_paths.h"

namespace pw {

GameTest::GameTest() : server(folder.Path(), kServerKey.Get()) {
    Faults::Take();
    robot.options.engine = {
        .contentFolders = TestContentFolders(), .seed = 1, .clock = ParseIsoDate("2026-03-01T09:00:00Z")};
    robot.Configure(Settings::kSaveDir, folder.Path());
    robot.Configure(Settings::kLanguage, "en");
    robot.Configure(kServerUrl, server.Url());
}

GameTest::~GameTest() {
    // Quits before the check, so that faults of the shutdown are in the list.
    robot.Quit();
    ExpectNoFaults();
}

void GameTest::Relaunch() {
    robot.Quit();
    robot.Boot();
}

void GameTest::PlayAndEnd(bool killed, const std::function<void()>& play) {
    if (killed) return PlayAndKill(play);
    play();
    Relaunch();
}

void GameTest::PlayAndKill(const std::function<void()>& play) {
    robot.Quit();  // closes the save, which the child opens for itself
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            play();
            const std::vector<Fault> faults = robot.TakeFaults();
            for (const Fault& fault : faults) fmt::print(stderr, "{} fault: {}\n", fault.kind, fault.detail);
            // _exit skips the destructors and exit handlers that the child has copied from the
            // parent.
            if (!faults.empty()) _exit(EXIT_FAILURE);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that faults or throws exits with a code instead, so death by this signal shows that
    // it got past both checks.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not play to its kill";
}

void GameTest::SaveAtLevel(int level) { robot.SaveAtLevel(level); }
void GameTest::AwaitFirstScreen() { robot.AwaitFirstScreen(); }

void GameTest::StartAtLevel(int level) {
    SaveAtLevel(level);
    AwaitFirstScreen();
    // The home screen does not come up at each level, so its button is pressed only when it shows.
    if (robot.Sees(UIFormName::MainForm)) robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.AwaitTurn();
}

}  // namespace pw
