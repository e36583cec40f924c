// plankway-drive: the game without a window, driven by commands on standard input. See docs/driver.md.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "app/driver/game_commands.h"
#include "app/driver/game_robot.h"
#include "app/options.h"
#include "engine/base/strings.h"
#include "engine/base/temporary_folder.h"
#include "engine/data/date_time.h"

namespace pw {
namespace {

constexpr Setting kSeed{"seed", "1", "N", "the seed of the random numbers"};
constexpr Setting kClock{"clock", "", "DATE", "where the wall clock starts, such as 2026-03-01T09:00:00Z"};
constexpr Setting kFps{"fps", "60", "N", "frames a simulated second"};

// What the driver's command line accepts, its own three settings among those shared with the game.
constexpr Settings::Options kOptions{&Settings::kSaveDir,
                                     &kSeed,
                                     &kClock,
                                     &Settings::kLanguage,
                                     &Settings::kSize,
                                     &kFps,
                                     &Settings::kNoCashMode,
                                     &Settings::kDevelopment};

// Turns a failed parse into an error that names the setting and quotes the text it was given.
template <class T>
T Required(const Setting& setting, std::optional<T> value) {
    if (!value) throw SettingError(fmt::format("bad value for --{}: {}", setting.name, setting.Get()));
    return *value;
}

int FramesASecond() {
    constexpr int kMost = 10000;
    // Text that is no number becomes 0 and so fails the range check: "abc", 0 and 10001 are
    // refused alike, 1 and 10000 pass.
    const int fps = ParseNumber<int>(kFps.Get()).value_or(0);
    return Required(kFps, fps >= 1 && fps <= kMost ? std::optional(fps) : std::nullopt);
}

// Returns false only when the input ends with nothing read, so a last line without a line break
// still counts. An empty line gives true.
bool ReadLine(std::string& line) {
    line.clear();
    // An int, because EOF must stay distinct from every character.
    int letter;
    while ((letter = std::getchar()) != EOF && letter != '\n') line += static_cast<char>(letter);
    // Lines that end in CR LF are taken too.
    if (line.ends_with('\r')) line.pop_back();
    return letter != EOF || !line.empty();
}

void Answer(const Json& answer) {
    fmt::print("{}\n", answer.Dump());
    // Output to a pipe is buffered, and a client that waits for this answer before its next
    // command would wait forever.
    std::fflush(stdout);
}

int Drive() {
    // Without a save of its own the driver must not play on the player's.
    std::optional<TemporaryFolder> scratch;
    // The folder is declared before the robot and so destroyed after it: the game has quit by the
    // time its save folder goes.
    if (Settings::kSaveDir.Get().empty()) Settings::kSaveDir.Set(scratch.emplace().Path());

    GameRobot robot(FramesASecond());
    robot.options.engine.seed = Required(kSeed, ParseNumber<uint64_t>(kSeed.Get()));
    if (!kClock.Get().empty()) robot.options.engine.clock = Required(kClock, ParseIsoDate(kClock.Get()));
    // Opened before any command is read, so that trouble with the save shows at the start.
    Preferences::Open(Settings::SaveFolder());

    bool quit = false;
    Commands commands = GameCommands(robot);
    commands.Add("quit", [&](Arguments&, Json&) {
        robot.Quit();
        // The loop looks at this flag before it reads again, so "quit" itself is still answered
        // and no further line is awaited.
        quit = true;
    });
    for (std::string line; !quit && ReadLine(line);) {
        const auto words = Words(line);
        // A blank line gets no answer at all, so a client must not wait for one.
        if (words.empty()) continue;
        // Outside the command, so that a game that cannot boot ends the program.
        if (words.front() != "get" && words.front() != "set") robot.Boot();
        Answer(commands.Run(line));
    }
    return EXIT_SUCCESS;
}

// As the game says it at quit, and fails.
int Unsaved() {
    // An empty text means that no commit has failed.
    const std::string failure = Preferences::LastFailure();
    if (failure.empty()) return EXIT_SUCCESS;
    fmt::print(stderr, "plankway-drive: the last progress is not saved: {}\n", failure);
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) {
    try {
        // False ends the program with success; a bad value arrives as an exception instead.
        if (!pw::ReadOptions(argc, argv, pw::kOptions)) return EXIT_SUCCESS;
        // The robot is destroyed when Drive returns, so the check for unsaved progress comes after
        // the game has quit.
        const int status = pw::Drive();
        return status == EXIT_SUCCESS ? pw::Unsaved() : status;
    } catch (const std::exception& error) {
        // Errors go to stderr, which keeps stdout to one JSON answer a line.
        fmt::print(stderr, "plankway-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
