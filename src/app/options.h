#pragma once

#include "engine/settings.h"

namespace pw {

/// Reads the command line as Settings::ReadCommandLine does, and refuses at once a language, window size or
/// server address that the run could not use. `--help` prints `help`, by default the options with the
/// languages under them. Throws SettingError; gives false when `--help` has been printed.
bool ReadOptions(int argc, const char* const* argv, Settings::Options options, std::string_view help = {});

/// The game's own options.
Settings::Options GameOptions();

/// The game's `--help`: help.txt beside this file, which play.sh prints too, before there is a game to ask.
std::string_view GameHelp();

/// ReadOptions with the game's options and help.
bool ReadGameOptions(int argc, const char* const* argv);

}  // namespace pw
