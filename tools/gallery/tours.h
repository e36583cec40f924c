#pragma once

#include <string_view>
#include <vector>

#include "gallery/visit.h"

namespace pw::gallery {

/// A walk through some of the game's screens, in one run.
struct Tour {
    std::string_view name;
    void (*walk)(Visit& visit);
};

using Tours = std::vector<Tour>;

Tours PlayTours();
Tours CashOutTours();
Tours PrizeTours();
Tours OlderTours();

/// The four above: between them they show every form that a player can be shown.
Tours ScreenTours();

/// Strips of frames of what moves.
Tours MotionTours();

}  // namespace pw::gallery
