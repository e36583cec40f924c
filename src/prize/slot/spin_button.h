#pragma once

#include "engine/base/maths/math.h"

// What the slot machine and its dialogs share about paying for a spin.
namespace pw {

class Node;

inline constexpr float kSpinAfterAdSeconds = 0.5f;

bool HasTicket();
void AddTickets(int count);

struct CaptionPlaces {
    Vec2 alone, besideMark;
};

/// Makes a spin button orange with the video mark if it needs an advertisement, and otherwise green.
void ShowSpinPrice(Node& button, Node& videoMark, Node& caption, const CaptionPlaces& places, bool needsAd);

}  // namespace pw
