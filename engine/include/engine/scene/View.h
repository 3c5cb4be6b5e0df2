#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class FitPolicy {
    ExactFit, ///< Stretch to fill.
    NoBorder, ///< Fill, cropping what sticks out.
    ShowAll,  ///< Show everything, with bars at the sides.
};

/// Maps the design area, in which the game lays everything out, onto the pixels of the surface.
class View {
public:
    /// The surface, in pixels; empty until there is one. Changing it later refits the same design area.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    bool hasSurface() const { return m_frameSize.width > 0 && m_frameSize.height > 0; }

    /// The frame size until a design resolution is set.
    Size getDesignSize() const { return m_designSize.width > 0 ? m_designSize : m_frameSize; }
    FitPolicy getFitPolicy() const { return m_policy; }
    void setDesignResolution(Size size, FitPolicy policy);

    /// Where the design area lies on the surface: pixels, from the bottom left.
    Rect getViewport() const;

    /// Between surface pixels counted from the top left, as a window system reports them, and design units.
    Point surfaceToDesign(Point pixel) const;
    Point designToSurface(Point point) const;

private:
    Size m_frameSize;
    Size m_designSize;
    FitPolicy m_policy = FitPolicy::ShowAll;
};

} // namespace engine
