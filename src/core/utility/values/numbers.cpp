#include "core/utility/values/numbers.h"

#include <cmath>
#include <utility>

#include "engine/base/time.h"

namespace pw::Utility {

int TimeToFrame(float time) { return static_cast<int>(std::ceil(time / Time::kPhysicsStep)); }

float FrameToTime(int frame) { return static_cast<float>(frame) * Time::kPhysicsStep; }

std::string NumToRomamNum(int n) {
    constexpr std::pair<int, const char*> kNumerals[] = {{90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                         {9, "IX"},  {5, "V"},  {4, "IV"},  {1, "I"}};
    std::string numeral;
    if (n > 99) return numeral;
    for (const auto& [value, letters] : kNumerals)
        for (; n >= value; n -= value) numeral += letters;
    return numeral;
}

}  // namespace pw::Utility
