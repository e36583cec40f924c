#pragma once

#include <filesystem>
#include <vector>

#include "instrument.h"

namespace pw::score {

struct Note {
    const Instrument* instrument;
    double start, seconds;
    double fromHertz, toHertz;
    double level, pan;
};

/// A piece of sound as written down; docs/sound.md describes the text.
struct Score {
    std::vector<Note> notes;
    double loopSeconds = 0;  // 0 for a sound that plays once
    double room = 0.15;      // how much echo is mixed in
    double loudness = -20;   // LUFS of the loudest moment
};

/// Throws an error that names the file and the line.
Score ReadScore(const std::filesystem::path& file);

}  // namespace pw::score
