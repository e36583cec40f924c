#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/storage/save_file.h"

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

    /// Claims the save in `folder` for this process, and then starts a new log there, unless one is open
    /// already. With `echo` the engine's lines reach the terminal too, and else those that the player must
    /// read. Where no file can be had, as when another copy of the game has the save or the previous log
    /// cannot be moved aside, the log stays on the terminal: it is wanted more than the quiet.
    void Open(const std::filesystem::path& folder, bool echo);

    /// One line on the terminal, which the log has too.
    void TellPlayer(std::string_view line);

private:
    std::shared_ptr<SaveFile::Claim> claim_;  // held, so that a second copy leaves this one's files alone
    std::FILE* terminal_ = nullptr;
    std::FILE* file_ = nullptr;
};

}  // namespace pw
