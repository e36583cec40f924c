/*
 * Hands out shared decimal strings: 0 to 239 come from a table built on the first call, while
 * negative numbers and those from 240 up get a new string each time.
 */
#include "gameplay/math/integer/numeric_string.h"

#include <array>

namespace pw::GameLogic::SimpleNumericString {
namespace {

constexpr int kCachedCount = 240;

using Text = std::shared_ptr<const std::string>;

Text Format(int value) { return std::make_shared<const std::string>(std::to_string(value)); }

std::array<Text, kCachedCount> Init() {
    std::array<Text, kCachedCount> texts;
    for (int i = 0; i < kCachedCount; ++i) texts[i] = Format(i);
    return texts;
}

}  // namespace

Text GetNumeric(int InValue) {
    static const auto RawString = Init();
    return InValue >= 0 && InValue < kCachedCount ? RawString[InValue] : Format(InValue);
}

}  // namespace pw::GameLogic::SimpleNumericString
