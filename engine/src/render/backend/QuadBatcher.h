#pragma once

#include "render/backend/Device.h"

#include <algorithm>

namespace engine::gfx {

/// Turns a stream of quads into as few draw calls as keep their order: a call ends only when the material, the clip or
/// the surface changes. Quads arrive already transformed, which is what lets those of unrelated nodes share a call.
/// Its buffers keep their capacity, so a steady frame allocates nothing.
class QuadBatcher {
public:
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    struct Counts {
        int drawCalls = 0;
        int quads = 0;
        int culledQuads = 0;
    };

    /// Whatever was waiting for the device before is dropped.
    void setDevice(Device& device);
    void setWindow(const Surface& window);

    /// Sends quads to another surface, unclipped, until the matching `pop`.
    void pushSurface(const Surface& surface);
    /// Keeps drawing inside the box, and inside the clips already in force, until the matching `pop`.
    void pushClip(const Box& box);
    void pop();
    const Surface& surface() const { return m_scopes.back().surface; }
    /// What the surface and the clips leave to be seen.
    const Box& visible() const { return m_scopes.back().visible; }

    /// False, and counted as culled, when no part of the quad could be seen.
    bool passesCulling(const Quad& quad) {
        const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
        const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
        const Box& seen = m_scopes.back().visible;
        const bool visible = right > seen.left && left < seen.right && top > seen.bottom && bottom < seen.top;
        m_counts.culledQuads += !visible;
        return visible;
    }

    void add(const Material& material, const Quad& quad) {
        if (material != m_material || m_quads.size() == Device::kMaxQuads) {
            flush();
            m_material = material;
        }
        m_quads.push_back(quad);
    }

    void flush();
    /// Must come before a texture is destroyed.
    void flushIfUsing(unsigned texture);

    /// The counts since the last time they were taken.
    Counts takeCounts();
    /// Copies every draw call into the list as well, until called with null.
    void recordInto(std::vector<DrawCall>* calls) { m_recording = calls; }

private:
    struct Scope {
        Surface surface;
        Box visible{0, 0, 1, 1};
        bool clipped = false;
    };

    Device* m_device = nullptr;
    std::vector<Scope> m_scopes{1}; ///< The window is always at the bottom.
    Material m_material;
    std::vector<Quad> m_quads;
    Counts m_counts;
    std::vector<DrawCall>* m_recording = nullptr;
};

} // namespace engine::gfx
