#pragma once

#include "engine/core/Geometry.h"
#include "support/Picture.h"
#include "support/Process.h"

#include <functional>

/// Polls in real time; false when the condition has not come true within a minute.
bool eventually(const std::function<bool()>& condition);

/// An X server of the test's own, with a 960x640 screen to look at and a mouse and keyboard to work.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For the DISPLAY variable.
    const std::string& getName() const { return m_name; }

    /// Runs xdotool on it; false when that fails.
    bool perform(const support::Process::Command& arguments) const;
    /// At a place in design units.
    bool click(engine::Point place) const;

    /// Whether the screen shows that picture of the game's resources, centred on a place in design units.
    bool shows(const std::string& resource, engine::Point place) const;

private:
    support::Picture grab() const;

    support::TempFolder m_folder;
    support::Process m_server;
    std::string m_name;
};
