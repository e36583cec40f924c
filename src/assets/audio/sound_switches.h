#pragma once

#include <string_view>

/// The stored switches of the music and of the effects. Despite their names, any value but 0 silences.
namespace pw::SoundSwitch {

inline constexpr std::string_view music = "musicOn";
inline constexpr std::string_view effects = "soundOn";

}  // namespace pw::SoundSwitch
