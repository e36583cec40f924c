/*
 * Keeps the run's settings and its wish to quit or restart, and describes the machine. A restart
 * is a quit plus a flag that the program reads after the run.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/base/lifetime/per_run.h"

namespace pw::Application {
namespace {
RunValue<bool> quitRequested;
bool restartRequested = false;  // outlasts the run that it ends
}  // namespace

ApplicationSettings& Settings() { return PerRun<ApplicationSettings>(); }

void RequestQuit() { *quitRequested = true; }
bool QuitRequested() { return *quitRequested; }

void RequestRestart() {
    restartRequested = true;
    RequestQuit();
}

// Reading clears the flag, so one request leads to one restart.
bool TakeRestartRequest() { return std::exchange(restartRequested, false); }

std::string DeviceModel() {
    utsname machine{};
    // For example "Linux x86_64"; "PC" where the system gives no answer.
    return uname(&machine) == 0 ? fmt::format("{} {}", machine.sysname, machine.machine) : "PC";
}

int MemoryMegabytes() { return SDL_GetSystemRAM(); }
int ProcessorCount() { return SDL_GetCPUCount(); }

}  // namespace pw::Application
