#pragma once

#include "render/backend/Device.h"

#include <algorithm>
#include <span>

namespace engine::gfx {

/// Turns a stream of quads into few draw calls that give the same picture. A quad joins the last call of its material,
/// unless something that it overlaps has been added since; a change of clip or surface ends all calls. Quads arrive
/// already transformed, which is what lets those of unrelated nodes share a call.
/// Its buffers keep their capacity, so a steady frame allocates nothing.
class QuadBatcher {
public:
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;

        static Box around(const Quad& quad) {
            const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
            const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
            return {left, bottom, right, top};
        }

        bool overlaps(const Box& other) const {
            return right > other.left && left < other.right && top > other.bottom && bottom < other.top;
        }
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
        const bool visible = Box::around(quad).overlaps(m_scopes.back().visible);
        m_counts.culledQuads += !visible;
        return visible;
    }

    void add(const Material& material, const Quad& quad);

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

    /// A draw call that is still open to more quads.
    struct Batch {
        Material material;
        std::vector<Quad> quads;
    };

    /// Null when the quad needs a new one.
    Batch* findBatchFor(const Material& material, const Quad& quad);
    std::span<Batch> openBatches() { return {m_batches.data(), m_openCount}; }

    Device* m_device = nullptr;
    std::vector<Scope> m_scopes{1}; ///< The window is always at the bottom.
    std::vector<Batch> m_batches;   ///< The open ones in drawing order, and then spare ones.
    std::size_t m_openCount = 0;
    Counts m_counts;
    std::vector<DrawCall>* m_recording = nullptr;
};

} // namespace engine::gfx
