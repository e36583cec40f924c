#include "core/utility/values/text_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/base/maths/random.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/crypto/encoding.h"
#include "engine/text/locale/unicode.h"

namespace pw {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

namespace StringExtension {

int32_t JavaHashCode(std::string_view s) {
    uint32_t hash = 0;
    for (const char16_t unit : Unicode::ToUtf16(s)) hash = hash * 31 + unit;
    return static_cast<int32_t>(hash);
}

int32_t JavaHashCodeIgnoreCase(std::string_view s) { return JavaHashCode(LowerCased(s)); }

std::string RemoveExtension(std::string_view s) { return std::string(s.substr(0, s.rfind('.'))); }

std::optional<std::string> GetFileExtension(std::string_view s) {
    const size_t dot = s.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return std::string(s.substr(dot + 1));
}

std::optional<std::string> GetFileExtensionUpper(std::string_view s) {
    return GetFileExtension(Unicode::ToUpper(s));
}

std::string FullPathToAssetPath(std::string_view s) {
    const std::string_view inside = s.substr(Content::DefaultFolder().string().size() + 1);
    return ReplaceAll(fmt::format("{}{}", asset_str, inside), "\\", "/");
}

std::optional<std::string> AssetPathToFullPath(std::string_view s) {
    if (!s.starts_with(asset_str)) return std::nullopt;
    return fmt::format("{}/{}", Content::DefaultFolder().string(), s.substr(asset_str.size()));
}

}  // namespace StringExtension

namespace StringHelper {
namespace {

RunValue<std::string> formater;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string& Formater() { return *formater; }

std::string GetCutString(std::string_view orgStr, int newLength, bool isPreCut) {
    const size_t length = Unicode::Utf16Length(orgStr);
    if (newLength <= 0 || static_cast<size_t>(newLength) >= length) return std::string(orgStr);
    if (isPreCut) return "..." + Unicode::Utf16Substring(orgStr, length - newLength);
    return Unicode::Utf16Substring(orgStr, 0, newLength) + "...";
}

// Half of a surrogate pair is no text, so whole characters are drawn, and the text's length is counted in
// them too.
std::optional<std::string> GetRandomStr(std::string_view orgStr, int length) {
    const std::u32string characters = Unicode::ToUtf32(orgStr);
    if (length < 0 || static_cast<size_t>(length) > characters.size()) return std::nullopt;
    std::u32string picked;
    for (int i = 0; i < length; ++i)
        picked += characters[Random::Int(0, static_cast<int>(characters.size()))];
    return Unicode::ToUtf8(picked);
}

bool IsAvailableString(std::u16string_view str) {
    for (size_t i = 0; i < str.size(); ++i) {
        const bool tailIsDue = i > 0 && IsHighSurrogate(str[i - 1]);
        if (tailIsDue == IsLowSurrogate(str[i])) continue;
        EngineLog::Info(fmt::format("invalid utf-16 sequence at {} (missing surrogate {})", i,
                                    tailIsDue ? "tail" : "head"));
        return false;
    }
    return true;
}

}  // namespace StringHelper

namespace StringUtils {

std::string ReplaceChar(std::string vStr) {
    constexpr std::pair<std::string_view, std::string_view> kTokens[] = {
        {"#B#", "<b>"}, {"#Be#", "</b>"},     {"#I#", "<i>"},       {"#Ie#", "</i>"}, {"#SIs#", "<size="},
        {"#SIv#", ">"}, {"#SIe#", "</size>"}, {"#COs#", "<color="}, {"#COv#", ">"},   {"#COe#", "</color>"}};
    for (const auto& [token, tag] : kTokens) vStr = ReplaceAll(std::move(vStr), token, tag);
    return vStr;
}

// A channel beyond 0 to 1 (a colour made brighter than white) is clamped: written as it stands, it would take
// more or fewer than two digits, and the text would no longer read back as four bytes.
std::string ColorToHex(Color color) {
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

Color HexToColor(std::string_view hex) {
    const auto bytes = FromHex(hex.substr(0, 8));
    if (!bytes || bytes->size() != 4) throw std::invalid_argument("a colour takes eight hexadecimal digits");
    const auto byte = [&](int i) { return static_cast<uint8_t>((*bytes)[i]); };
    return Color::FromBytes(byte(0), byte(1), byte(2), byte(3));
}

}  // namespace StringUtils
}  // namespace pw
