#pragma once

namespace pw::Application {

/// This program's version, as a number that only grows and as players see it.
inline constexpr int kVersion = 1;
inline constexpr const char* kVersionName = "1.0.0";

}  // namespace pw::Application
