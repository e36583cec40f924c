#include "state/device/language_match.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace pw {
namespace {

constexpr GameLanguage kFallback{"English", "en"};
constexpr GameLanguage kTraditionalChinese{"Chinese_tw", "zh-TW"};
constexpr GameLanguage kByCode[] = {kFallback,          {"Chinese", "zh"},   {"Thailand", "th"},
                                    {"Hindi", "hi"},    {"Indonasia", "id"}, {"Portuguese", "pt"},
                                    {"Russian", "ru"},  {"Malay", "ms"},     {"Vietnamese", "vi"},
                                    {"Spanish", "es"},  {"German", "de"},    {"French", "fr"},
                                    {"Japanese", "ja"}, {"Korean", "ko"},    {"Arabic", "ar"}};

/// A script, where the locale names one, counts for more than its region.
bool WritesTraditional(const std::vector<std::string_view>& parts) {
    const auto has = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    return has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
}

}  // namespace

std::optional<GameLanguage> FindLanguage(std::string_view locale) {
    std::string name = LowerCased(Trimmed(locale));
    std::ranges::replace(name, '-', '_');
    std::erase(name, '#');  // Java marks a script with it
    const std::vector<std::string_view> parts = Split(name, '_');

    // Older phones still report Indonesian by its former code.
    const std::string_view code = parts.front() == "in" ? "id" : parts.front();
    if (code == "zh" && WritesTraditional(parts)) return kTraditionalChinese;
    const auto found = std::ranges::find(kByCode, code, &GameLanguage::tag);
    return found == std::end(kByCode) ? std::nullopt : std::optional(*found);
}

GameLanguage MatchLanguage(std::string_view locale) { return FindLanguage(locale).value_or(kFallback); }

std::vector<std::string_view> LanguageTags() {
    std::vector<std::string_view> tags;
    for (const GameLanguage& language : kByCode) {
        tags.push_back(language.tag);
        if (language.tag == "zh") tags.push_back(kTraditionalChinese.tag);
    }
    return tags;
}

}  // namespace pw
