#pragma once

#include "engine/core/Geometry.h"

namespace ov {

/// The bridge to the Java part's busy indicator. It remembers what it last sent, so that asking costs no call.
class OVSpinnerForAndroid {
public:
    static OVSpinnerForAndroid* sharedSpinnerForAndroid();

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void setBackgroundVisible(bool visible);

    engine::Point getPosition() const { return m_position; }
    void setPosition(engine::Point position);

private:
    bool m_visible = false;
    engine::Point m_position;
};

} // namespace ov
