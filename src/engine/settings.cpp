/*
 * Finds the value of each setting and reads settings from the command line. ReadCommandLine stores
 * what it parses through Setting::Set, and Setting::Get looks there first, so the command line
 * must be read before the settings are used. The functions below it turn single settings into a
 * folder, a language tag and a window size, and throw SettingError where no usable value can be
 * had.
 */
#include "engine/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"
#include "engine/platform/display/screen.h"

namespace pw {
namespace {

struct Overrides {
    std::map<std::string, std::string, std::less<>> values;
};

/// An empty variable counts as one that is not set.
std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

const Setting& FindOption(std::string_view written, Settings::Options options) {
    for (const Setting* option : options)
        if (written.starts_with("--") && written.substr(2) == option->name) return *option;
    throw SettingError(fmt::format("unknown option {} (--help lists them)", written));
}

}  // namespace

std::string Setting::Get() const {
    const auto& values = PerRun<Overrides>().values;
    // An override counts even when it is empty: Set("") hides both the environment variable and
    // the fallback.
    if (const auto found = values.find(name); found != values.end()) return found->second;
    const std::string value = Environment(Variable());
    return value.empty() ? std::string(fallback) : value;
}

std::string Setting::Variable() const {
    std::string variable = "PLANKWAY_";
    for (const char c : name) variable += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    return variable;
}

// Case does not matter, so "OFF" and "False" are off too. Any other text is on, even "no".
bool Setting::IsOn() const {
    const std::string value = LowerCased(Get());
    return !value.empty() && value != "0" && value != "false" && value != "off";
}

// Const, since the value goes into the run's Overrides and the setting itself stays a constant.
void Setting::Set(std::string value) const {
    PerRun<Overrides>().values[std::string(name)] = std::move(value);
}

std::string Settings::Usage(Options options) {
    std::string lines;
    for (const Setting* option : options)
        lines += fmt::format("  {:<24}{}\n", fmt::format("--{} {}", option->name, option->placeholder),
                             option->help);
    return lines;
}

bool Settings::ReadCommandLine(int argc, const char* const* argv, Options options, std::string_view help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            // The text from Usage is a temporary that is viewed here; it lives until the print is
            // over.
            fmt::print("usage: {} [options]\n{}", std::filesystem::path(argv[0]).filename().string(),
                       help.empty() ? Usage(options) : help);
            return false;
        }
        // Split at the first equals sign: "--size=800x600" gives "--size" and "800x600". Without
        // one, substr takes the whole argument, and the value is the next argument, which the loop
        // then skips.
        const size_t equals = argument.find('=');
        const std::string_view written = argument.substr(0, equals);
        const Setting& option = FindOption(written, options);
        const bool isSwitch = option.placeholder.empty();
        if (isSwitch && equals != std::string_view::npos)
            throw SettingError(fmt::format("{} is a switch and takes no value", written));

        std::string_view value = "1";
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (!isSwitch)
            value = i + 1 < argc ? argv[++i] : "";
        // An empty value would quietly stand for the default, where the user meant something else.
        if (value.empty())
            throw SettingError(fmt::format("{} needs a value: {}", written, option.placeholder));
        // Set as soon as it is read, so the options before a faulty one or before --help have
        // already taken effect.
        option.Set(std::string(value));
    }
    return true;
}

std::string Settings::Quoted(std::string_view value) {
    constexpr size_t kLongest = 40;
    std::string shown;
    // The cast matters where char is signed: the bytes of UTF-8 text beyond ASCII would be
    // negative there and turn into question marks.
    for (const char c : value.substr(0, kLongest)) shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    if (value.size() <= kLongest) return fmt::format("\"{}\"", shown);
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
    // The limit counts bytes, so the cut may split a character. Its trailing bytes went above, and
    // its first byte goes here: with 39 ASCII letters and then a two-byte character, the 39
    // letters remain. A multi-byte character that ends exactly at the cut is dropped as well.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    return fmt::format("\"{}…\" ({} bytes)", shown, value.size());
}

std::filesystem::path Settings::SaveFolder() {
    if (const std::string folder = kSaveDir.Get(); !folder.empty()) return folder;
    // A relative path is passed over, as the XDG rules ask; an unset variable gives an empty path,
    // which is not absolute either.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "plankway";
    if (const std::filesystem::path home = Environment("HOME"); !home.empty())
        return home / ".local/share/plankway";
    throw SettingError("there is no home folder to save in: give --save-dir");
}

std::string Settings::LanguageTag() {
    if (const std::string tag = kLanguage.Get(); !tag.empty()) return tag;
    // In the order of precedence that POSIX gives them. The first that is not empty decides, so
    // LC_ALL=C gives "en" whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE" and then "de-DE", and
        // "C.UTF-8" becomes "C".
        std::string tag = locale.substr(0, locale.find_first_of(".@"));
        std::replace(tag.begin(), tag.end(), '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

Settings::Size Settings::WindowSize(Size fallback) {
    // The window's own limit, so that it opens at the size asked for or not at all.
    constexpr IVec2 kSmallest = Screen::kSmallestWindow;
    constexpr int kLargest = 8192;
    const std::string text = kSize.Get();
    if (text.empty()) return fallback;

    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index, int smallest) {
        // Anything but two numbers counts as 0 and is refused below, which relies on the smallest
        // sides being above 0. Both limits are themselves allowed.
        const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (length < smallest || length > kLargest)
            throw SettingError(fmt::format("the size {} is not WIDTHxHEIGHT from {}x{} to {}x{}",
                                           Quoted(text), kSmallest.x, kSmallest.y, kLargest, kLargest));
        return length;
    };
    return {side(0, kSmallest.x), side(1, kSmallest.y)};
}

}  // namespace pw
