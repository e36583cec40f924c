#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Between texts and bytes. The default encoding is UTF-8, and malformed bytes decode as U+FFFD.
namespace pw {

using ByteArray = std::vector<uint8_t>;
using SByteArray = std::vector<int8_t>;

namespace StringHelper {

/// Without trailing zeros.
std::string UTF8BytesToString(std::span<const uint8_t> bytes);
std::string ASCIIBytesToString(std::span<const uint8_t> bytes);
inline std::string BytesToString(std::span<const uint8_t> bytes) { return UTF8BytesToString(bytes); }
inline std::string UTF8BytesToString(std::string str) { return str; }
inline std::string BytesToString(std::string str) { return str; }

/// Up to the first zero.
std::string BytesToString_FindFristZero(std::span<const uint8_t> bytes);

/// The text that the Base64 spells; logs an error and gives the data itself if it is not Base64.
std::string GetBase64Str(std::span<const uint8_t> data);
ByteArray ToBase64StrBytes(std::string_view str);

/// Writes the text and a zero. If they do not fit, writes as much as does of an overflow marker.
void StringToUTF8Bytes(std::string_view str, std::span<uint8_t> buffer);
void StringToUTF8Bytes(std::string_view str, std::span<int8_t> buffer);

}  // namespace StringHelper

namespace Utility {

/// Copies what fits, and zeroes the buffer's last byte.
void StringToByteArray(std::string_view str, std::span<uint8_t> buffer);
void StringToSByteArray(std::string_view str, std::span<int8_t> buffer);

inline SByteArray ByteArrToSByte(std::span<const uint8_t> p) { return {p.begin(), p.end()}; }
inline ByteArray SByteArrToByte(std::span<const int8_t> p) { return {p.begin(), p.end()}; }

inline std::string UTF8Convert(std::string str) { return str; }
inline std::string UTF8Convert(std::span<const uint8_t> p) { return StringHelper::UTF8BytesToString(p); }
inline std::string UTF8Convert(std::span<const int8_t> p, int /*len*/) {
    return UTF8Convert(SByteArrToByte(p));
}

/// Without trailing zeros.
ByteArray BytesConvert(std::string_view s);

enum class MD5_STRING_CASE { UPPER, LOWER };

/// Of the text in ASCII, where every other character is a question mark.
std::string CreateMD5Hash(std::string_view input, MD5_STRING_CASE stringCase);

}  // namespace Utility
}  // namespace pw
