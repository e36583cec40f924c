/*
 * Writes a moving number into a label through a tween; the whole-number forms all end in the one
 * that takes a text function.
 */
#include "ui/moves/counting.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/tween/tweens.h"

namespace pw {

Tween CountLabel(Ref<Label> label, double from, double to, std::function<std::string(double)> text,
                 float seconds) {
    Tweens::CompleteOn(label);
    label->SetText(text(from));
    return Tweens::Progress(
        label, seconds, [=](float progress) { label->SetText(text(Tweens::Between(from, to, progress))); });
}

Tween CountLabel(Ref<Label> label, int from, int to, std::string prefix, float seconds) {
    return CountLabel(
        label, from, to, [prefix](double value) { return prefix + std::to_string(std::lround(value)); },
        seconds);
}

Tween CountLabelTo(Ref<Label> label, int to, std::string prefix, float seconds) {
    std::string_view shown = label->Text();
    if (shown.starts_with(prefix)) shown.remove_prefix(prefix.size());
    // The number is read before the running count is completed: at "x7" on the way to 10, a new
    // target of 15 counts from 7. Text that is no number shows `to` at once.
    return CountLabel(label, ParseNumber<int>(shown).value_or(to), to, prefix, seconds);
}

}  // namespace pw
