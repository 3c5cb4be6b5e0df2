#pragma once

#include "engine/ui/Menu.h"

namespace ov {

/// The engine's menu, made fit for scrolling lists: it can ignore touches outside a viewport, and it can let its
/// touches through to the list beneath, in which case a button fires only if the finger was not dragging.
class OVMenu : public engine::Menu {
public:
    OVMenu();
    static OVMenu* create() { return engine::create<OVMenu>(); }

    bool getSwallowTouchesEnabled() const { return getTouchMode() == engine::TouchMode::ClaimAndSwallow; }
    void setSwallowTouchesEnabled(bool swallow);

    /// In window coordinates.
    const engine::Rect& getViewport() const { return m_viewport; }
    void setViewport(const engine::Rect& viewport) { m_viewport = viewport; }
    bool getIsViewportEnabled() const { return m_isViewportEnabled; }
    void setIsViewportEnabled(bool enabled) { m_isViewportEnabled = enabled; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Point m_touchDownPoint;
    engine::Rect m_viewport;
    bool m_isViewportEnabled = false;
};

} // namespace ov
