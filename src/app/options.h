#pragma once

#include "engine/settings.h"

namespace pw {

/// Reads the command line as Settings::ReadCommandLine does, with the languages under `--help`, and refuses
/// at once a language, window size or server address that the run could not use. Throws SettingError;
/// gives false when `--help` has been printed.
bool ReadOptions(int argc, const char* const* argv, Settings::Options options);

}  // namespace pw
