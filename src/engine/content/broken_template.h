#pragma once

#include <string_view>

/// A template that does not load is a fault like any other to tests and to the driver. A player would be left
/// before a screen that never comes, so the real game ends instead, and says which line is wrong.
namespace pw::BrokenTemplate {

/// For the rest of this run.
void MakeFatal();

/// Keeps the first error, and silences the log about all that follows from it.
/// A file that came only with a downloaded bundle does not count.
void Note(std::string_view file, std::string_view error);

/// Call it between frames, where no guard drops the exception.
void ThrowIfAny();

}  // namespace pw::BrokenTemplate
