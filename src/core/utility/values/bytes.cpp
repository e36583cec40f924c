/*
 * Converts between texts and byte buffers, and makes Base64 and MD5 digits from texts. Reading
 * drops padding zeros and then decodes; writing fills a buffer of the caller's and ends it with a
 * zero. The signed overloads view the same memory as unsigned bytes, so both kinds share one
 * implementation.
 */
#include "core/utility/values/bytes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

constexpr std::string_view kOverflowMarker = "OVERFLOW0XCCCCCC";

std::string_view View(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<uint8_t> Unsigned(std::span<int8_t> bytes) {
    return {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()};
}

// The detour over UTF-32 is what replaces malformed input, so the result is valid UTF-8.
std::string Decoded(std::string_view bytes) { return Unicode::ToUtf8(Unicode::ToUtf32(bytes)); }

std::string_view WithoutTrailingZeros(std::string_view text) {
    // For nothing but zeros the search gives `npos`, and adding 1 wraps it to 0, which leaves an
    // empty text.
    return text.substr(0, text.find_last_not_of('\0') + 1);
}

template <class Units>
std::string Ascii(const Units& units) {
    std::string text;
    for (const unsigned unit : units) text += unit < 0x80 ? static_cast<char>(unit) : '?';
    return text;
}

}  // namespace

namespace StringHelper {

std::string UTF8BytesToString(std::span<const uint8_t> bytes) {
    return Decoded(WithoutTrailingZeros(View(bytes)));
}

std::string ASCIIBytesToString(std::span<const uint8_t> bytes) {
    // Zeros pass through `Ascii` unchanged, so they can still be trimmed afterwards. The outer
    // string copies the view before the temporary text is gone.
    return std::string(WithoutTrailingZeros(Ascii(bytes)));
}

std::string BytesToString_FindFristZero(std::span<const uint8_t> bytes) {
    // Without a zero, `find` gives `npos` and the whole input is kept.
    return Decoded(View(bytes).substr(0, View(bytes).find('\0')));
}

std::string GetBase64Str(std::span<const uint8_t> data) {
    if (const auto bytes = FromBase64(View(data))) return Decoded(*bytes);
    EngineLog::Error(fmt::format("Get base 64 string wrong (not Base64) {}", data.size()));
    return Decoded(View(data));
}

ByteArray ToBase64StrBytes(std::string_view str) { return Utility::BytesConvert(ToBase64(str)); }

void StringToUTF8Bytes(std::string_view str, std::span<uint8_t> buffer) {
    if (buffer.empty()) return;
    // The comparison includes equality because the final zero needs a byte: a buffer of 10 holds
    // at most 9 characters, and a longer text leaves "OVERFLOW0" and the zero in it.
    if (str.size() >= buffer.size()) str = kOverflowMarker.substr(0, buffer.size() - 1);
    *std::copy(str.begin(), str.end(), buffer.begin()) = 0;
}

void StringToUTF8Bytes(std::string_view str, std::span<int8_t> buffer) {
    StringToUTF8Bytes(str, Unsigned(buffer));
}

}  // namespace StringHelper

namespace Utility {

void StringToByteArray(std::string_view str, std::span<uint8_t> buffer) {
    if (buffer.empty()) return;
    // "hello" in a buffer of 4 becomes "hel" and a zero, as the last byte is overwritten. A
    // shorter text leaves the bytes between its end and the last byte as they were.
    std::copy_n(str.begin(), std::min(str.size(), buffer.size()), buffer.begin());
    buffer.back() = 0;
}

void StringToSByteArray(std::string_view str, std::span<int8_t> buffer) {
    StringToByteArray(str, Unsigned(buffer));
}

ByteArray BytesConvert(std::string_view s) {
    s = WithoutTrailingZeros(s);
    return {s.begin(), s.end()};
}

std::string CreateMD5Hash(std::string_view input, MD5_STRING_CASE stringCase) {
    const std::string digits = ToHex(Md5(Ascii(Unicode::ToUtf16(input))));
    return stringCase == MD5_STRING_CASE::UPPER ? Unicode::ToUpper(digits) : digits;
}

}  // namespace Utility
}  // namespace pw
