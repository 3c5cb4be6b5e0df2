#include "render/backend/QuadBatcher.h"

#include <cmath>
#include <utility>

namespace engine::gfx {
namespace {

PixelRect toPixels(const QuadBatcher::Box& box, const Surface& surface) {
    const PixelRect& viewport = surface.viewport;
    const auto column = [&](float x) { return int(std::lround(x / surface.width * viewport.width)); };
    const auto row = [&](float y) { return int(std::lround(y / surface.height * viewport.height)); };
    const int firstRow = surface.topDown ? viewport.height - row(box.top) : row(box.bottom);
    return {viewport.x + column(box.left), viewport.y + firstRow, column(box.right) - column(box.left),
            row(box.top) - row(box.bottom)};
}

} // namespace

void QuadBatcher::setDevice(Device& device) {
    m_device = &device;
    m_quads.clear();
}

void QuadBatcher::setWindow(const Surface& window) {
    flush();
    m_scopes.front() = {window, {0, 0, window.width, window.height}};
}

void QuadBatcher::pushSurface(const Surface& surface) {
    flush();
    m_scopes.push_back({surface, {0, 0, surface.width, surface.height}});
}

void QuadBatcher::pushClip(const Box& box) {
    flush();
    Scope scope = m_scopes.back();
    Box& seen = scope.visible;
    seen.left = std::clamp(box.left, seen.left, seen.right);
    seen.right = std::clamp(box.right, seen.left, seen.right);
    seen.bottom = std::clamp(box.bottom, seen.bottom, seen.top);
    seen.top = std::clamp(box.top, seen.bottom, seen.top);
    scope.clipped = true;
    m_scopes.push_back(scope);
}

void QuadBatcher::pop() {
    flush();
    if (m_scopes.size() > 1)
        m_scopes.pop_back();
}

void QuadBatcher::flush() {
    if (m_quads.empty())
        return;
    const Scope& scope = m_scopes.back();
    const DrawState state{scope.surface, scope.clipped, toPixels(scope.visible, scope.surface), m_material};
    m_device->draw(state, m_quads);
    if (m_recording)
        m_recording->push_back({state, m_quads});
    ++m_counts.drawCalls;
    m_counts.quads += int(m_quads.size());
    m_quads.clear();
}

void QuadBatcher::flushIfUsing(unsigned texture) {
    if (m_material.texture == texture)
        flush();
}

QuadBatcher::Counts QuadBatcher::takeCounts() {
    return std::exchange(m_counts, {});
}

} // namespace engine::gfx
