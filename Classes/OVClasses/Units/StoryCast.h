#pragma once

#include "OVClasses/OurBoss.h"

/// The three story characters, who outlive the runs: the prince, and the princesses of the two teams that follow the
/// player's.
class StoryCast {
public:
    static constexpr int kSize = 3;
    static constexpr int kNameLabelTag = 95479;

    /// 0 is the prince. Null before `build`, and for any other index.
    OurBoss* get(int index) const { return index >= 0 && index < kSize ? m_members[index].get() : nullptr; }

    /// Makes the missing ones; with `rebuild`, all.
    void build(Team playerTeam, bool rebuild);
    /// Replaces the princess whom the player has become.
    void resetPrincesses(Team playerTeam);
    void setPrinceName(std::string_view name);

private:
    std::array<engine::Ref<OurBoss>, kSize> m_members;
};
