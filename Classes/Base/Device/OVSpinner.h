#pragma once

#include "engine/core/Geometry.h"

namespace ov {

/// The busy indicator that the platform draws over the game while a request runs. Screens ignore touches while it
/// shows.
class OVSpinner {
public:
    static OVSpinner* sharedSpinner();

    bool isVisible() const;
    void setVisible(bool visible);

    /// Hides the spinner for a message box, and returns whether it showed. `resume` takes that answer back. It does
    /// not bring back the spinner of a request that has ended meanwhile, which nothing would ever hide again.
    bool suspend();
    void resume(bool wasVisible);

    /// Whether the game is dimmed behind the spinner.
    bool getBackgroundVisibleWhenVisible() const { return m_backgroundVisibleWhenVisible; }
    void setBackgroundVisibleWhenVisible(bool dimmed);

    /// Its centre, in window coordinates.
    engine::Point getPosition() const;
    void setPosition(engine::Point position);

private:
    void show(bool visible);

    bool m_isSuspended = false;
    bool m_backgroundVisibleWhenVisible = false;
};

} // namespace ov
