#pragma once

#include <string>

/// The language that labels are set in. It picks fonts, the forms of Han characters and line breaks.
namespace pw::TextLanguage {

/// Such as "en" (the default), "pt-BR" or "zh-TW".
const std::string& Tag();
void SetTag(std::string tag);

/// Whether every text with a word in it is set in the built-in font, so that no screen mixes two.
bool UsesBuiltInFont();
void SetUsesBuiltInFont(bool uses);

inline bool IsRightToLeft(const std::string& tag) { return tag.starts_with("ar"); }

}  // namespace pw::TextLanguage
