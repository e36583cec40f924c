#pragma once

#include <string_view>

/// The developer log: silent unless the debug flag is set. Safe on any thread.
namespace pw::Log {

void Info(std::string_view message);
void Error(std::string_view message);

/// The debug flag. Booting sets it in a development run; the end of the run clears it.
bool IsDebug();
void SetDebug(bool debug);

}  // namespace pw::Log
