/*
 * Renders a score file to a WAV file; exits with 2 on wrong usage and 1 when a step throws.
 */
#include <cstdio>
#include <exception>

#include "mix.h"

int main(int count, char** arguments) try {
    if (count != 3) {
        std::fputs("usage: render-score SCORE WAV\n", stderr);
        return 2;
    }
    using namespace pw::score;
    WriteWav(Mix(ReadScore(arguments[1])), arguments[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "render-score: %s\n", error.what());
    return 1;
}
