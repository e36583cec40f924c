// plankway-floor: a window of the game's size and anti-aliasing that only clears and swaps. It prints the
// median time of a frame.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../stopwatch.h"

namespace {

// The size matches the "750x1334" that the game is launched with; the two must change together for
// the comparison to hold.
constexpr int kWidth = 750, kHeight = 1334, kSamples = 4, kDepthBits = 24;
constexpr int kFrames = 120;

// Returns null on failure, with the reason left in SDL_GetError. The attributes only affect
// windows and contexts made after they are set, so they precede both.
SDL_Window* OpenWindow() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, kSamples);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "plankway-floor: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // Needs the context that OpenWindow made current. With vertical sync on, a 60 Hz display would
    // stretch each frame to about 16.7 ms and hide the real cost.
    SDL_GL_SetSwapInterval(0);

    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Counts the whole process when processor time is asked for, so work on a driver's threads
        // is included.
        const pw::bench::Stopwatch watch(pw::bench::Stopwatch::Of::Process);
        glClearColor(0.2f, 0.6f, float(frame) / kFrames, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        frames.push_back(watch.Milliseconds());
    }
    // Of 120 sorted times, Median takes the one at index 60. RunChild reads this line as the
    // answer.
    std::printf("{\"ms\": %.3f}\n", pw::bench::Median(frames));
    SDL_Quit();
}
