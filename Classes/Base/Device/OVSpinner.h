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

    /// Whether the game is dimmed behind the spinner.
    bool getBackgroundVisibleWhenVisible() const { return m_backgroundVisibleWhenVisible; }
    void setBackgroundVisibleWhenVisible(bool dimmed);

    /// Its centre, in window coordinates.
    engine::Point getPosition() const;
    void setPosition(engine::Point position);

private:
    bool m_backgroundVisibleWhenVisible = false;
};

} // namespace ov
