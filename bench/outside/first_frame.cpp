// Preloaded into a program, this prints the time at which its first frame is shown, and ends it.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "../stopwatch.h"

void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::printf("{\"shown\": %.3f, \"cpu\": %.3f}\n", pw::bench::MillisecondsOn(CLOCK_MONOTONIC),
                pw::bench::MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
