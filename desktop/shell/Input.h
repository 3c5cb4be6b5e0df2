#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Host.h"
#include "shell/Options.h"

#include <SDL_events.h>

#include <map>

namespace desktop {

/// Turns a desktop's input into a phone's. The mouse and a touch screen are fingers, and Esc is the back key. The keys
/// to jump and to fight are fingers too, which land on the left or the right half of the screen, clear of any button.
/// While a text field has the focus, keys type instead.
class Input {
public:
    /// The window in the units of mouse events, and its surface in pixels.
    void setSizes(PixelSize window, PixelSize surface);

    void handle(const SDL_Event& event);

    /// For when the engine has cancelled all fingers, on going to the background.
    void forgetFingers() { m_fingers.clear(); }

private:
    enum class Source { Mouse, Key, TouchScreen };
    using Contact = std::pair<Source, std::int64_t>;

    struct Finger {
        int id;
        engine::Point pixel;
    };

    void press(Contact contact, engine::Point pixel);
    void move(Contact contact, engine::Point pixel);
    void lift(Contact contact);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    engine::Point fromMouse(int x, int y) const;

    engine::Size m_window{1, 1};
    engine::Size m_surface{1, 1};
    std::map<Contact, Finger> m_fingers;
    int m_nextFingerId = 0;
};

} // namespace desktop
