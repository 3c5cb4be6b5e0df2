/*
 * Builds the file name of a cry from the unit's id and plays it, keeping the effect's id in a
 * channel so that it can be stopped later.
 */
#include "OVClasses/Units/Voice.h"

#include <fmt/format.h>

#include <array>
#include <utility>

void Voice::playFight(int number, AnimPart part) {
    // Indexed by the value of AnimPart, so the order must match that enum.
    constexpr std::array kPartNames{"main", "pre", "post"};
    if (number >= 0)
        play(m_fightCry, fmt::format("fight-{}-{}", number, kPartNames[static_cast<int>(part)]));
}

void Voice::stopFight() {
    // Zeroing the channel makes a second call do nothing.
    if (m_fightCry != 0)
        engine::Audio::instance().stopEffect(std::exchange(m_fightCry, 0));
}

void Voice::play(engine::Audio::EffectId& channel, std::string_view name) const {
    if (m_id < 0)
        return;
    engine::Audio::instance().stopEffect(channel);
    channel = engine::Audio::instance().playEffect(fmt::format("voice-{}-{}.ogg", m_id, name));
}
