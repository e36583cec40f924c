#pragma once

#include "sound.h"

namespace pw::score {

/// The loudness of the loudest 0.4 s in LUFS, weighted for the ear after ITU-R BS.1770.
double LoudestMoment(const Sound& sound);

}  // namespace pw::score
