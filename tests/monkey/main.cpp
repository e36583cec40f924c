// plankway-monkey: random play and random kills, to find what no written test thought of. See
// docs/testing.md.
#include <fmt/format.h>

#include <cstdlib>
#include <set>

#include "engine/base/strings.h"
#include "monkey/kills.h"
#include "monkey/monkey.h"

namespace pw {
namespace {

constexpr Setting kSeed{"seed", "1", "N", "the first player's seed; each further player takes the next"};
constexpr Setting kActions{"actions", "0", "N", "random actions, 500 to a player"};
constexpr Setting kKills{"kills", "0", "N", "kills, 20 to a player"};

constexpr int kActionsAPlayer = 500;
constexpr int kKillsAPlayer = 20;

// Text that is no number becomes -1, so it is refused together with negative counts. 0 passes and
// means none.
int Count(const Setting& setting) {
    const int count = ParseNumber<int>(setting.Get()).value_or(-1);
    if (count < 0) throw SettingError(fmt::format("bad value for --{}: {}", setting.name, setting.Get()));
    return count;
}

/// Gives the number of players who found something.
int Kill(int seed, int kills) {
    int findings = 0;
    // Each player takes up to 20 kills and a seed of their own: 50 kills from seed 1 make 20, 20
    // and 10 with seeds 1, 2 and 3. A finding ends that player only, and the loop goes on with the
    // next.
    for (int left = kills; left > 0; left -= kKillsAPlayer, ++seed) {
        try {
            PlayThroughKills(seed, std::min(left, kKillsAPlayer));
        } catch (const std::exception& error) {
            fmt::print(stderr, "FOUND by --seed {} --kills {}: {}\n", seed, kKillsAPlayer, error.what());
            ++findings;
        }
    }
    if (kills > 0) fmt::print("{} kills: {} findings\n", kills, findings);
    return findings;
}

/// Likewise.
int Play(int seed, int actions) {
    int findings = 0, returns = 0, states = 0;
    // Shared by all players, so a screen that several of them meet is counted once.
    std::set<std::string> screens;
    for (int left = actions; left > 0; left -= kActionsAPlayer, ++seed) {
        fmt::print("seed {}\n", seed);  // beforehand, as a crash tells no story
        std::fflush(stdout);
        // Stands outside the try block, so that the handler can still ask for the story and the
        // totals can be read after a finding.
        Monkey monkey(seed);
        monkey.onScreen = [&](const std::string& screen) { screens.insert(screen); };
        try {
            monkey.Play(std::min(left, kActionsAPlayer));
        } catch (const std::exception& error) {
            fmt::print(stderr, "FOUND by --seed {} --actions {}: {}\n{}\n", seed, kActionsAPlayer,
                       error.what(), monkey.Story());
            ++findings;
        }
        // Added after a finding too, so the totals include what the player did before it.
        returns += monkey.Returns();
        states += monkey.States();
    }
    if (actions > 0)
        fmt::print("screens: {}\n{} actions, {} returns to play from {} states, {} screens: {} findings\n",
                   fmt::join(screens, " "), actions, returns, states, screens.size(), findings);
    return findings;
}

int Run() {
    const int seed = Count(kSeed), actions = Count(kActions), kills = Count(kKills);
    if (actions == 0 && kills == 0) throw SettingError("give --actions or --kills");

    // The kills fork this process, and fork copies only the calling thread: a lock held by another
    // one would stay locked in the child.
    int findings = Kill(seed, kills);  // first, while this process has no threads
    findings += Play(seed, actions);
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) {
    using namespace pw;
    try {
        // When the command line leaves nothing to run, the program ends here with success. Bad
        // settings arrive as exceptions and end in failure.
        return Settings::ReadCommandLine(argc, argv, {&kSeed, &kActions, &kKills}) ? Run() : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plankway-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
