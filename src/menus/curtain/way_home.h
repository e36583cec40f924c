#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/lifetime/callback.h"

namespace pw {

/// Draws the curtain and opens the home screen unseen. Once the curtain covers everything, shows the
/// home screen and runs `leave`, which closes what was there before. Screens that it overlooks are closed
/// too.
void GoHomeBehindCurtain(Action leave);

/// The same from the end of a level: closes these forms and the in-level screen, and leaves the next level
/// to be built when the player plays again.
void GoHomeAfterLevel(std::initializer_list<std::string_view> forms, Action then = {});

}  // namespace pw
