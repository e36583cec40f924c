#include "engine/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"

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

std::string VariableOf(const Setting& setting) {
    std::string name = "PLANKWAY_";
    for (const char c : setting.name) name += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    return name;
}

void PrintUsage(const std::filesystem::path& program, Settings::Options options) {
    fmt::print("usage: {} [options]\n", program.filename().string());
    for (const Setting* option : options)
        fmt::print("  {:<24}{}\n", fmt::format("--{} {}", option->name, option->placeholder), option->help);
}

const Setting& FindOption(std::string_view written, Settings::Options options) {
    for (const Setting* option : options)
        if (written.starts_with("--") && written.substr(2) == option->name) return *option;
    throw SettingError(fmt::format("unknown option {} (--help lists them)", written));
}

}  // namespace

std::string Setting::Get() const {
    const auto& values = PerRun<Overrides>().values;
    if (const auto found = values.find(name); found != values.end()) return found->second;
    const std::string value = Environment(VariableOf(*this));
    return value.empty() ? std::string(fallback) : value;
}

bool Setting::IsOn() const {
    const std::string value = LowerCased(Get());
    return !value.empty() && value != "0" && value != "false" && value != "off";
}

void Setting::Set(std::string value) const {
    PerRun<Overrides>().values[std::string(name)] = std::move(value);
}

bool Settings::ReadCommandLine(int argc, const char* const* argv, Options options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage(argv[0], options);
            return false;
        }
        const size_t equals = argument.find('=');
        const Setting& option = FindOption(argument.substr(0, equals), options);
        if (equals != std::string_view::npos)
            option.Set(std::string(argument.substr(equals + 1)));
        else if (option.placeholder.empty())
            option.Set("1");
        else if (i + 1 < argc)
            option.Set(argv[++i]);
        else
            throw SettingError(fmt::format("{} needs a value: {}", argument, option.placeholder));
    }
    return true;
}

std::filesystem::path Settings::SaveFolder() {
    if (const std::string folder = kSaveDir.Get(); !folder.empty()) return folder;
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "plankway";
    if (const std::filesystem::path home = Environment("HOME"); !home.empty())
        return home / ".local/share/plankway";
    throw SettingError("there is no home folder to save in: give --save-dir");
}

std::string Settings::LanguageTag() {
    if (const std::string tag = kLanguage.Get(); !tag.empty()) return tag;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        std::string tag = locale.substr(0, locale.find_first_of(".@"));
        std::replace(tag.begin(), tag.end(), '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

Settings::Size Settings::WindowSize(Size fallback) {
    constexpr int kSmallest = 16, kLargest = 8192;
    const std::string text = kSize.Get();
    if (text.empty()) return fallback;

    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (length < kSmallest || length > kLargest)
            throw SettingError(fmt::format("the size \"{}\" is not WIDTHxHEIGHT, each from {} to {}", text,
                                           kSmallest, kLargest));
        return length;
    };
    return {side(0), side(1)};
}

}  // namespace pw
