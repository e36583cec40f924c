#pragma once

#include <string>
#include <string_view>

#include "engine/text/shaping/text_format.h"
#include "engine/text/shaping/text_layout.h"

namespace pw {

/// The start of a text of any length: more than a box will hold, and little enough to be set quickly.
std::string StartWorthSetting(std::string_view text);

/// Sets as much of a plain text as fits the box with an ellipsis after it.
TextLayout SetWithEllipsis(std::string_view text, const TextFormat& format, const std::string& languageTag,
                           Vec2 box);

}  // namespace pw
