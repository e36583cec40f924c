#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pw {

/// A colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color FromHex(uint32_t rgb) { return FromBytes(rgb >> 16, rgb >> 8 & 255, rgb & 255); }
    /// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> FromHexText(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace pw
