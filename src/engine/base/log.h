#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

namespace pw {

enum class LogLevel { Info, Warning, Error };

/// The engine's log, on standard error and in a file where one is kept. Safe on any thread.
namespace EngineLog {

using Listener = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

/// Lines below `least` are dropped.
void SetFilter(LogLevel least);

/// Whether lines go to standard error; listeners and the file have them either way.
void SetEcho(bool echo);

/// Lines also go to `file`, which stays open until this is called again, with null to stop. It is the
/// process's rather than the run's: Reset keeps it.
void AlsoWriteTo(std::FILE* file);

/// The listener hears every line that passes the filter, on the writer's thread, until it is removed
/// or the run ends.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Back to the state at process start, but for the file.
void Reset();

}  // namespace EngineLog
}  // namespace pw
