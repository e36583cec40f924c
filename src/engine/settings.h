#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pw {

/// A named setting. Each layer declares its own as constants:
///
///     inline constexpr Setting kServerKey{"server-key", "plankway"};
///
/// Its value is the one set for this run (by the option `--server-key`, where the program takes it),
/// else the variable PLANKWAY_SERVER_KEY, else the default. Main thread only.
struct Setting {
    std::string_view name;
    std::string_view fallback;

    /// How the option's value is shown in the usage text; empty for a switch, which takes none.
    std::string_view placeholder = "VALUE";
    std::string_view help;

    std::string Get() const;

    /// Its environment variable, such as PLANKWAY_SAVE_DIR.
    std::string Variable() const;

    /// For a switch: anything but "", "0", "false" and "off".
    bool IsOn() const;

    /// Holds until the run ends; may be called before it boots.
    void Set(std::string value) const;
};

/// A bad option or setting, told in one line.
struct SettingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Settings {

inline constexpr Setting kSaveDir{"save-dir", "", "DIR", "where the game is saved"};
inline constexpr Setting kLanguage{"lang", "", "TAG", "the language, by default the machine's"};
inline constexpr Setting kSize{"size", "", "WIDTHxHEIGHT", "the window's size in pixels"};
inline constexpr Setting kDevelopment{"development", "", "", "run as a development build"};

using Options = std::initializer_list<const Setting*>;

/// A line for each option, with its placeholder and its help.
std::string Usage(Options options);

/// Sets each `--name VALUE` or `--name=VALUE`, and each switch `--name`. Throws SettingError on anything
/// else than `options`, on an empty value and on a switch given one. Gives false when `--help` was asked
/// for and has been printed: a usage line, and under it `help`, by default Usage(options).
bool ReadCommandLine(int argc, const char* const* argv, Options options, std::string_view help = {});

/// A value in quotes, as a refusal shows it: on one line, and cut short where it is long.
std::string Quoted(std::string_view value);

/// kSaveDir, or else the game's folder among the user's application data.
std::filesystem::path SaveFolder();

/// kLanguage, or else the machine's language as a tag.
std::string LanguageTag();

struct Size {
    int width = 0, height = 0;
};

/// kSize, or `fallback` where it is not set. Throws SettingError on a size that no window can have.
Size WindowSize(Size fallback);

}  // namespace Settings
}  // namespace pw
