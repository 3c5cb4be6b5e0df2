/*
 * Gathers quads into open batches by material and sends them to the device in the order in which
 * the batches were opened. A batch stores neither surface nor clip: `flush` takes both from the
 * top scope, so every change of scope has to flush before it touches the stack. A device must be
 * set before anything is flushed.
 */
#include "render/backend/QuadBatcher.h"

#include <cmath>
#include <utility>

namespace engine::gfx {
namespace {

/// How many later quads a quad may pass to join an earlier call. It bounds the search, however busy the frame.
constexpr std::size_t kMostQuadsPassed = 64;

// Edges are rounded, not sizes, so boxes that share an edge meet without gap or overlap. With a
// surface 100 wide on 150 pixels, a box from 10 to 25 covers columns 15 to 38.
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
    m_openCount = 0;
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
    // Each far side is clamped against the near side just computed, so the result can be empty but
    // never inverted. If 0 to 100 is visible, a box from 120 to 150 becomes 100 to 100.
    seen.left = std::clamp(box.left, seen.left, seen.right);
    seen.right = std::clamp(box.right, seen.left, seen.right);
    seen.bottom = std::clamp(box.bottom, seen.bottom, seen.top);
    seen.top = std::clamp(box.top, seen.bottom, seen.top);
    scope.clipped = true;
    m_scopes.push_back(scope);
}

void QuadBatcher::pop() {
    flush();
    // The window's scope stays, so `m_scopes.back()` is valid even after one pop too many.
    if (m_scopes.size() > 1)
        m_scopes.pop_back();
}

void QuadBatcher::add(const Material& material, const Quad& quad) {
    Batch* batch = findBatchFor(material, quad);
    if (!batch) {
        if (m_openCount == m_batches.size())
            m_batches.emplace_back();
        // The pointer is taken after any growth of the vector, which would move the batches. A
        // spare batch still holds its old quads until they are cleared here.
        batch = &m_batches[m_openCount++];
        batch->material = material;
        batch->quads.clear();
    }
    batch->quads.push_back(quad);
}

// Searches from the newest batch back. Joining an older one draws the quad beneath all that came
// later, so the search ends at the first batch with an overlapping quad. A full batch of the same
// material ends it too.
QuadBatcher::Batch* QuadBatcher::findBatchFor(const Material& material, const Quad& quad) {
    std::size_t passed = 0;
    for (std::size_t index = m_openCount; index-- > 0;) {
        Batch& batch = m_batches[index];
        if (batch.material == material)
            return batch.quads.size() < Device::kMaxQuads ? &batch : nullptr;
        // The batch being passed counts in full: after one of 5 quads and one of 60, 65 exceeds
        // the limit of 64 and a new batch is opened.
        passed += batch.quads.size();
        const auto liesBeneath = [box = Box::around(quad)](const Quad& other) {
            return box.overlaps(Box::around(other));
        };
        if (passed > kMostQuadsPassed || std::ranges::any_of(batch.quads, liesBeneath))
            break;
    }
    return nullptr;
}

void QuadBatcher::flush() {
    const Scope& scope = m_scopes.back();
    for (const Batch& batch : openBatches()) {
        const DrawState state{scope.surface, scope.clipped, toPixels(scope.visible, scope.surface), batch.material};
        m_device->draw(state, batch.quads);
        if (m_recording)
            m_recording->push_back({state, batch.quads});
        ++m_counts.drawCalls;
        m_counts.quads += int(batch.quads.size());
    }
    m_openCount = 0;
}

void QuadBatcher::flushIfUsing(unsigned texture) {
    // Everything open is sent, not just the batches with this texture, which keeps the drawing
    // order.
    if (std::ranges::any_of(openBatches(), [&](const Batch& batch) { return batch.material.texture == texture; }))
        flush();
}

QuadBatcher::Counts QuadBatcher::takeCounts() {
    return std::exchange(m_counts, {});
}

} // namespace engine::gfx
