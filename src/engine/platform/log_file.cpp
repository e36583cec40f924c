#include "engine/platform/log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "engine/base/log.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

void Print(std::FILE* to, std::string_view line) {
    std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(to);
}

}  // namespace

LogFile::LogFile() = default;

LogFile::~LogFile() {
    EngineLog::AlsoWriteTo(nullptr);
    if (terminal_) std::fclose(terminal_);
    if (file_) std::fclose(file_);
    if (folder_ >= 0) close(folder_);
}

void LogFile::Open(const fs::path& folder, bool echo) {
    if (folder_ >= 0) return;
    std::error_code ignored;  // without the folder there is no file, and the log stays where it is
    if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);

    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        close(std::exchange(folder_, -1));
        return;
    }

    const fs::path path = folder / kName;
    fs::rename(path, folder / kPreviousName, ignored);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, kOwnerOnly);
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (file < 0 || terminal < 0) {
        if (file >= 0) close(file);
        if (terminal >= 0) close(terminal);
        return;
    }

    // Standard error itself goes to the file, for what the libraries print of their own accord.
    std::fflush(stderr);
    dup2(file, STDERR_FILENO);
    file_ = fdopen(file, "a");
    terminal_ = fdopen(terminal, "w");
    if (echo) EngineLog::AlsoWriteTo(terminal_);
}

void LogFile::TellPlayer(std::string_view line) {
    Print(terminal_ ? terminal_ : stderr, line);
    if (file_) Print(file_, line);
}

}  // namespace pw
