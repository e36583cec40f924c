#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// The languages of the text tables; a language's number is its position plus one.
inline constexpr std::array<std::string_view, 16> kLanguages = {
    "Chinese", "English",    "Thailand", "Hindi",  "Indonasia", "Portuguese", "Russian", "Chinese_tw",
    "Malay",   "Vietnamese", "Spanish",  "German", "French",    "Japanese",   "Korean",  "Arabic"};

inline constexpr std::string_view kEnglish = "English";

constexpr std::optional<int> LanguageNumber(std::string_view language) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == language) return static_cast<int>(i) + 1;
    return std::nullopt;
}

/// The language's column in the table of game texts, where one is spelled differently.
constexpr std::string_view GameTextColumn(std::string_view language) {
    return language == "Portuguese" ? "Portugunese" : language;
}

/// What the text lookups know of the player. The player state fills it in and exposes it.
struct PlayerLocale {
    std::string language;
    std::string country;

    static PlayerLocale& Current();

    /// The language, after an empty one has been replaced by English.
    const std::string& NormalisedLanguage();
};

}  // namespace pw
