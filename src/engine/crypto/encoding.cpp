/*
 * Turns bytes into Base64, hexadecimal and percent-escaped text, and reads the first two back. The
 * readers return nothing for malformed text, while empty text gives empty bytes.
 */
#include "engine/crypto/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

namespace pw {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Leaves out the last two characters, "+/", so the digits must stay in front of them.
constexpr std::string_view kAlphanumeric = kBase64.substr(0, 62);

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Each group of three bytes, even one begun, takes four characters: 4 bytes give 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(BytesOf(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library lets stray characters and misplaced padding through.
    const size_t end = std::min(digits.find_first_not_of(kBase64), digits.size());
    // Everything from the first character outside the alphabet must be padding, at most two "=".
    const size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(BytesOf(bytes), BytesOf(digits), static_cast<int>(digits.size())) < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. "TWE=" gives three bytes, and dropping one
    // leaves "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // Both characters must be used up: "1g" stops after the first and is refused. The even
        // length checked above makes the steps of two meet the end exactly.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string UrlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (kAlphanumeric.find(c) != std::string_view::npos || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace pw
