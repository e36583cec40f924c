#pragma once

#include <string_view>

namespace pw {

enum class enGameRenderQuality { eHigh, eMedium, eLow };
enum class enQualityLevel { eFastest, eFast, eSimple, eGood, eBeautiful, eFantastic };

/// Judges a phone by its memory, its graphics chip and its model.
namespace DetectRenderQuality {

enGameRenderQuality check_Android();
enGameRenderQuality check_Android(int memoryMegabytes, std::string_view graphicsName, std::string_view model);

}  // namespace DetectRenderQuality
}  // namespace pw
