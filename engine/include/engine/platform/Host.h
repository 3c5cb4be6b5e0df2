#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

/// The engine as seen by whatever plays the device: a window, or a test. The host owns the surface and its GL context,
/// feeds in time and input, and decides when to draw. Time of day and randomness have their own seams, in Clock.h
/// and Random.h. Everything here is called on the engine's thread.
namespace engine::host {

struct Options {
    std::string resourceRoot;   ///< Holds the resolution folders.
    std::string writableFolder; ///< Exists already; the settings file goes there.
    bool drawing = true;        ///< Needs a current OpenGL ES 2 context. Without it pictures have only their sizes.
    bool sound = true;          ///< Without it, or without a sound device, the game is silent.
};

/// Call once, before the application runs.
void start(const Options& options);

/// Takes the scenes down, writes the settings and closes drawing and sound.
void shutDown();

/// The surface changed its size, in pixels.
void resize(Size pixels);

/// Lets `dt` seconds pass: one frame without its drawing.
void tick(float dt);

/// Draws the current state into the surface; the host swaps.
void draw();

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, in surface pixels from the top left. It acts at once.
void touch(TouchPhase phase, int id, Point pixel);
void backKey();

/// Whether a text field has the focus; keys then type instead of playing.
bool wantsText();
void insertText(std::string_view utf8);
void deleteBackward();
void confirmText();

/// Each does nothing when already there. Going to the background cancels the fingers that are down.
void enterBackground();
void enterForeground();

/// Whether the game has asked to end.
bool hasEnded();

} // namespace engine::host
