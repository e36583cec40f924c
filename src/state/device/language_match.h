#pragma once

#include <string_view>

namespace pw {

/// One of the game's languages.
struct GameLanguage {
    std::string_view name;  // as the text tables have it
    std::string_view tag;
};

/// The language for a locale such as "pt-BR" or "zh_Hant_HK"; English for one that the game lacks.
GameLanguage MatchLanguage(std::string_view locale);

}  // namespace pw
