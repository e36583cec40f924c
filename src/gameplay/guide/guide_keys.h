#pragma once

#include <string_view>

namespace pw {

namespace GuideKeyName {
inline constexpr std::string_view guideKey = "guideKey";
}

/// The values of the stored "guideKey". The first two belong to the older guide; unset counts as the first.
enum class GuideStep { unset, mainUIGuide, gamePlayGuide, end };

GuideStep GuideKey();
void SetGuideKey(GuideStep step);

/// The steps of the first-run tutorial, stored as "NewGuideStep".
enum class NewGuuidStep { NPC_GO, GameStar, CarMove, END };

}  // namespace pw
