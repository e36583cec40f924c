#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace pw::bench {

/// The folder of this program, and of the game.
std::filesystem::path ProgramFolder();

/// What a program printed, as one JSON object, and what it cost.
struct Outcome {
    Json answer;
    double launched = 0;  // milliseconds on the monotonic clock
    double peakMegabytes = 0;

    double operator[](std::string_view name) const { return answer.At(name).AsDouble(); }
};

/// Runs a program of that folder to its end, with the "NAME=value" of `variables` added to its environment.
/// Throws, with the end of its log, when it fails.
Outcome RunChild(std::vector<std::string> command, std::vector<std::string> variables = {});

}  // namespace pw::bench
