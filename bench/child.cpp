/*
 * Runs a neighbouring program as a child process and turns the last line of its standard output
 * into JSON, along with its launch time and peak memory. Output and log go to files in a temporary
 * folder, so no pipe has to be drained while the parent waits.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "bench/stopwatch.h"
#include "engine/base/temporary_folder.h"

namespace pw::bench {
namespace {

namespace fs = std::filesystem;

// The pointers reach into `texts`, which must outlive them unchanged. The closing null ends the
// array, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string LastLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string last;
    for (std::string line; std::getline(stream, line);) last = line;
    return last;
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Outcome RunChild(std::vector<std::string> command, std::vector<std::string> variables) {
    const TemporaryFolder folder;
    const fs::path program = ProgramFolder() / command.front();
    const fs::path output = folder.Path() / "output", log = folder.Path() / "log";
    // Inherited variables go after the caller's, since getenv takes the first match for a name.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR);
    // Processes share this clock, so a time that the child prints from it can be compared with
    // this one.
    const double launched = MillisecondsOn(CLOCK_MONOTONIC);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, Pointers(command).data(),
                                  Pointers(variables).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), program.string());

    int status = 0;
    rusage usage{};
    // A non-zero status covers a failing exit code as well as death by a signal.
    if (wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), LastLine(log)));
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
    return {Json::Parse(LastLine(output)), launched, double(usage.ru_maxrss) / 1024};
}

}  // namespace pw::bench
