#pragma once

#include "OVClasses/Units/StoryCast.h"
#include "Scene/Run/RunSystem.h"

/// The reward for a completed quest: the player is flown to the prince, or to a rival princess, and chases them down a
/// long stretch without enemies, scoring with every catch. At its end they are kicked away and a new quest begins.
class StoryZone : public RunSystem {
public:
    using RunSystem::RunSystem;

    void initPrince();
    OurBoss& getPrince() const { return *m_cast[0]; }
    /// Whom the present zone is about; the prince before the first.
    OurBoss& getCurrent() const { return *m_cast[m_current]; }
    bool isCurrent(const OVAttackableObject& unit) const { return &unit == m_cast[m_current]; }
    /// Whether it is any of the three story characters.
    bool isPrince(const OVAttackableObject& unit) const;
    bool isPrincePhase() const;

    float getZoneLength() const;
    /// The zone has been laid and marked.
    void beginZone();
    void princeAppeared();
    void checkZoneEnd();

    // How they run, at each tick.
    void keepAhead(OVCharacter& unit) const;
    void choosePace(OVCharacter& unit) const;
    void showAlarm() const;

    void resetCharacters();
    void dismissCharacters() const;

private:
    /// Where the chase ends.
    float getFinishLine() const;

    std::array<engine::Ref<OurBoss>, StoryCast::kSize> m_cast;
    std::size_t m_current = 0;
};
