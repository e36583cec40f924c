#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths/color.h"

// Helpers over UTF-8 texts. Lengths and hashes count UTF-16 units.
namespace pw {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

namespace StringExtension {

inline constexpr std::string_view asset_str = "Assets/";

int32_t JavaHashCode(std::string_view s);

/// Folds A to Z only.
int32_t JavaHashCodeIgnoreCase(std::string_view s);

std::string RemoveExtension(std::string_view s);
std::optional<std::string> GetFileExtension(std::string_view s);
std::optional<std::string> GetFileExtensionUpper(std::string_view s);

/// Between a path in the content folder and the same path under "Assets/".
std::string FullPathToAssetPath(std::string_view s);
std::optional<std::string> AssetPathToFullPath(std::string_view s);

}  // namespace StringExtension

namespace StringHelper {

/// A shared buffer for building texts. Main thread only.
std::string& Formater();
inline void ClearFormater() { Formater().clear(); }

/// Shortens the text to `newLength`, with "..." where its start (`isPreCut`) or its end was.
std::string GetCutString(std::string_view orgStr, int newLength, bool isPreCut);

/// `length` characters (code points) drawn from the text; nothing if the text has fewer than that.
std::optional<std::string> GetRandomStr(std::string_view orgStr, int length);

/// Whether the surrogates pair up; logs the first that does not.
bool IsAvailableString(std::u16string_view str);

}  // namespace StringHelper

namespace StringUtils {

/// Turns tokens such as "#B#" into markup tags.
std::string ReplaceChar(std::string vStr);
inline std::string GetPersonBySex(std::string_view) { return ""; }

/// RRGGBBAA. Reading throws `std::invalid_argument` unless the text starts with eight such digits.
std::string ColorToHex(Color color);
Color HexToColor(std::string_view hex);

}  // namespace StringUtils
}  // namespace pw
