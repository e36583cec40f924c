#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace pw {

/// Keeps the player's log, which is the engine's log and whatever the libraries print, in a file of the
/// save folder, with the previous run's beside it, and leaves the terminal to what the player must read.
/// A process has one, from its start to its end. Main thread only.
class LogFile {
public:
    static constexpr std::string_view kName = "plankway.log";
    static constexpr std::string_view kPreviousName = "plankway.log.1";

    /// Until it opens, everything stays on standard error.
    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// What the process prints goes on to the file.
    ~LogFile();

    /// Starts a new log in `folder`, unless one is open already. With `echo` the engine's lines reach the
    /// terminal too. Where no file can be had, as when another copy of the game keeps its log there, the log
    /// stays on the terminal: it is wanted more than the quiet.
    void Open(const std::filesystem::path& folder, bool echo);

    /// One line on the terminal, which the log has too.
    void TellPlayer(std::string_view line);

private:
    int folder_ = -1;  // held, so that a second copy leaves this one's files alone
    std::FILE* terminal_ = nullptr;
    std::FILE* file_ = nullptr;
};

}  // namespace pw
