#pragma once

#include "Base/Sprite/OVJointSpriteNode.h"

#include <array>

/// The vehicle that a unit may ride. It is two jointed sprites, one behind the rider and one in front, so that she
/// sits in it; either may be absent.
class Mount {
public:
    /// The sprite ids of the back and the front part; negative for none.
    using Ids = std::array<int, 2>;
    static constexpr Ids kNone{-1, -1};

    Mount() = default;
    Mount(const Mount&) = delete;
    ~Mount() { detach(); }

    /// The new parts are hidden and have no parent.
    void replace(Ids ids, int skin, engine::Color3 color);
    void setColor(engine::Color3 color);

    bool exists() const { return getBack() || getFront(); }
    ov::OVJointSpriteNode* getBack() const { return m_parts[0]; }
    ov::OVJointSpriteNode* getFront() const { return m_parts[1]; }

    void attach(engine::Node* parent, int riderDepth);
    void detach();
    void setPosition(engine::Point position);
    void setVisible(bool visible);
    /// Stops it and hides it off screen.
    void park();

    /// Calls `visit` with each part that it has.
    template <class Visit>
    void forEachPart(Visit visit) const {
        for (ov::OVJointSpriteNode* part : m_parts)
            if (part)
                visit(*part);
    }

private:
    std::array<engine::Ref<ov::OVJointSpriteNode>, 2> m_parts;
};
