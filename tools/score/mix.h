#pragma once

#include "score.h"
#include "sound.h"

namespace pw::score {

/// Plays the score in its room at its loudness. What rings past the end of a loop is heard at its
/// start, so the loop has no seam. Throws when that loudness would leave too little headroom.
Sound Mix(const Score& score);

}  // namespace pw::score
