#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace pw {

inline constexpr float kCountSeconds = 0.5f;

/// Counts a label through whole numbers, each shown after the prefix. A new count on a label first
/// completes the one before it, so that its `Then` is not lost.
Tween CountLabel(Ref<Label> label, int from, int to, std::string prefix = "", float seconds = kCountSeconds);

/// The same from the number that the label shows now.
Tween CountLabelTo(Ref<Label> label, int to, std::string prefix = "", float seconds = kCountSeconds);

/// Counts through any numbers; `text` writes each, and is given exactly `to` at the end.
Tween CountLabel(Ref<Label> label, double from, double to, std::function<std::string(double)> text,
                 float seconds = kCountSeconds);

}  // namespace pw
