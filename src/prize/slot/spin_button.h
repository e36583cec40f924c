#pragma once

#include "engine/base/math.h"

// What the slot machine and its dialogs share about paying for a spin.
namespace pw {

class Node;

inline constexpr float kSpinAfterAdSeconds = 0.5f;

bool HasTicket();
void AddTickets(int count);

struct CaptionPlaces {
    Vec2 alone, besideMark;
};

/// Makes a spin button green while there is a ticket, and otherwise orange with the video mark.
void ShowSpinPrice(Node& button, Node& videoMark, Node& caption, const CaptionPlaces& places);

}  // namespace pw
