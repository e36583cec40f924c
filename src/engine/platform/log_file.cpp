/*
 * Sends standard error to a log file in the save folder while a duplicate of the old descriptor
 * keeps the terminal within reach. The save is claimed first and the previous log renamed next,
 * and the descriptors are swapped once both are in hand, so a failure before that leaves standard
 * error where it was.
 */
#include "engine/platform/log_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::string_view kProgram = "plankway";

void Print(std::FILE* to, std::string_view line) {
    std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(to);
}

}  // namespace

LogFile::LogFile() = default;

LogFile::~LogFile() {
    // The teller and the engine log may still refer to these streams, so both are unhooked before
    // the streams close.
    Faults::SetTeller(nullptr);
    EngineLog::AlsoWriteTo(nullptr);
    if (terminal_) std::fclose(terminal_);
    if (file_) std::fclose(file_);
}

void LogFile::Open(const fs::path& folder, bool echo) {
    if (claim_) return;
    try {
        claim_ = SaveFile::ClaimFor(Preferences::FileIn(folder));
    } catch (const std::exception&) {
        return;  // the save tells why
    }

    // A previous log that cannot be moved aside is left as it is.
    const fs::path path = folder / kName;
    std::error_code error;
    fs::rename(path, folder / kPreviousName, error);
    if (error && error != std::errc::no_such_file_or_directory) return;
    // O_EXCL refuses a file that has appeared under this name since the rename, rather than adding
    // to it.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, kOwnerOnly);
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (file < 0 || terminal < 0) {
        if (file >= 0) close(file);
        if (terminal >= 0) close(terminal);
        return;
    }

    // Standard error itself goes to the file, for what the libraries print of their own accord.
    std::fflush(stderr);
    // Descriptor 2 becomes a second handle on the file, so closing `file_` later does not end what
    // is printed to standard error.
    dup2(file, STDERR_FILENO);
    file_ = fdopen(file, "a");
    terminal_ = fdopen(terminal, "w");
    if (echo)
        EngineLog::AlsoWriteTo(terminal_);
    else
        Faults::SetTeller(
            [this](std::string_view line) { Print(terminal_, fmt::format("{}: {}", kProgram, line)); });
}

void LogFile::TellPlayer(std::string_view line) {
    Print(terminal_ ? terminal_ : stderr, line);
    if (file_) Print(file_, line);
}

}  // namespace pw
