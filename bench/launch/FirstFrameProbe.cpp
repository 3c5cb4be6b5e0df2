// Preloaded into a program, this takes the place of its first swap: it reports the moment, and ends the program. So the
// game is measured as it ships, and the bare window in the very same way.

#include "../Gauges.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    std::printf("figure clock %f\n", millisecondsOn(CLOCK_MONOTONIC));
    std::printf("figure cpu %f\n", millisecondsOn(CLOCK_PROCESS_CPUTIME_ID));
    std::printf("figure megabytes %f\n", residentMegabytes());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
