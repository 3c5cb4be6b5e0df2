/*
 * Maps between surface pixels, with y down, and design coordinates, with y up. Both conversions go
 * through getViewport, so they agree with each other and are inverses up to rounding.
 */
#include "engine/scene/View.h"

namespace engine {

void View::setDesignResolution(Size size, FitPolicy policy) {
    m_designSize = size;
    m_policy = policy;
}

Rect View::getViewport() const {
    if (!hasSurface() || m_policy == FitPolicy::ExactFit)
        return {{}, m_frameSize};
    const Size design = getDesignSize();
    const float across = m_frameSize.width / design.width;
    const float up = m_frameSize.height / design.height;
    // For a 1000 x 600 frame and a 400 x 300 design the ratios are 2.5 and 2. ShowAll takes 2,
    // giving 800 x 600 with a side margin of 100; otherwise 2.5 gives 1000 x 750 with a margin of
    // -75, cropping top and bottom.
    const float scale = m_policy == FitPolicy::ShowAll ? std::min(across, up) : std::max(across, up);
    const Size size(std::round(design.width * scale), std::round(design.height * scale));
    const Point margin = m_frameSize.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Point View::surfaceToDesign(Point pixel) const {
    if (!hasSurface())
        return {};
    const Rect viewport = getViewport();
    const Size design = getDesignSize();
    // In that ShowAll case pixel (500, 300) becomes (200, 150).
    return {(pixel.x - viewport.minX()) * design.width / viewport.size.width,
            (m_frameSize.height - pixel.y - viewport.minY()) * design.height / viewport.size.height};
}

Point View::designToSurface(Point point) const {
    if (!hasSurface())
        return {};
    const Rect viewport = getViewport();
    const Size design = getDesignSize();
    return {viewport.minX() + point.x * viewport.size.width / design.width,
            m_frameSize.height - viewport.minY() - point.y * viewport.size.height / design.height};
}

} // namespace engine
