#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pw {

/// One of the game's languages.
struct GameLanguage {
    std::string_view name;  // as the text tables have it
    std::string_view tag;
};

/// The language for a locale such as "pt-BR" or "zh_Hant_HK"; none for one that the game lacks.
std::optional<GameLanguage> FindLanguage(std::string_view locale);

/// The same, or English.
GameLanguage MatchLanguage(std::string_view locale);

/// The tags of all sixteen, such as "en" and "zh-TW".
std::vector<std::string_view> LanguageTags();

}  // namespace pw
