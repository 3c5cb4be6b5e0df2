#pragma once

#include "Gauges.h"
#include "Trial.h"
#include "engine/audio/Audio.h"
#include "shell/JavaPart.h"

#include <GLES2/gl2.h>

inline void switchDrawingOn(support::Harness& game) {
    if (game.capture().rgba.empty())
        Trial::fail("no OpenGL ES 2 context");
}

/// Sounds are then decoded and mixed as for a player, though nobody hears them.
inline void switchSoundOn() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio::instance().open(/*sound=*/true);
}

/// Plays and draws one frame, and gives its processor time in milliseconds. Java's jobs, which the harness would run
/// within the frame, are not part of it: in the real game they have threads of their own.
inline double playFrame(support::Harness& game) {
    game.getPhone().getJava().settle();
    return cpuMillisecondsFor([&] {
        game.step();
        engine::host::draw();
        glFinish();
    });
}
