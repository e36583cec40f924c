/*
 * Forwards messages to the engine log while an atomic flag is set.
 */
#include "core/log.h"

#include <atomic>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"

namespace pw::Log {
namespace {

std::atomic<bool> isDebug;

}  // namespace

void Info(std::string_view message) {
    if (isDebug) EngineLog::Info(message);
}

void Error(std::string_view message) {
    if (isDebug) EngineLog::Error(message);
}

bool IsDebug() { return isDebug; }

void SetDebug(bool debug) {
    isDebug = debug;
    // Only switching on needs a reset at the end of the run.
    if (debug) AtEndOfRun([] { isDebug = false; });
}

}  // namespace pw::Log
