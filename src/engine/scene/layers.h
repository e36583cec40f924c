#pragma once

#include <string_view>

namespace pw {

inline constexpr int kNoLayer = -1;

/// No camera shows what is on it.
inline constexpr int kHideLayer = 9;

constexpr bool IsLayer(int number) { return number >= 0 && number < 32; }

/// The number of a named layer, or kNoLayer.
constexpr int LayerNumber(std::string_view name) {
    constexpr struct {
        std::string_view name;
        int number;
    } kLayers[] = {{"Default", 0}, {"UI", 5}, {"post", 8}, {"Hide", kHideLayer}};
    for (const auto& layer : kLayers)
        if (layer.name == name) return layer.number;
    return kNoLayer;
}

}  // namespace pw
