#pragma once

#include "OVClasses/UnitTypes.h"
#include "engine/audio/Audio.h"

#include <string_view>

/// A unit's cries, from the files "voice-ID-...". A new cry cuts off the last of its sort. A negative id is silent.
class Voice {
public:
    void setId(int id) { m_id = id; }

    void playFight(int number, AnimPart part);
    void stopFight();
    void playHit() { play(m_hurtCry, "hit"); }
    void playDie() { play(m_hurtCry, "die"); }

private:
    void play(engine::Audio::EffectId& channel, std::string_view name) const;

    int m_id = -1;
    engine::Audio::EffectId m_fightCry = 0;
    engine::Audio::EffectId m_hurtCry = 0;
};
