/*
 * Plays a run with two thumbs, one for jumping and one for attacking. In each frame act takes a
 * glimpse of the scene, decide sets a moment for a press, and move carries it out and lifts the
 * thumb one frame later. The bot keeps count of its own blows and air attacks, so act must be
 * called exactly once before each frame.
 */
#include "support/Bot.h"

#include "DataManager/InGameQuestManager.h"
#include "DataManager/UserData.h"
#include "Scene/Run/RunnersScene.h"
#include "engine/scene/Director.h"
#include "support/bot/Foresight.h"

namespace support {
namespace {

/// Between two touches of one thumb.
constexpr float kRestSeconds = 0.1f;

// Without a running scene the answer is false, so play does not take a missing run for an ended
// one.
bool isRunOver() {
    const RunnersScene* scene = RunnersScene::running();
    return scene && scene->getState() == RunState::Stopped;
}

bool questAsksForJumps() {
    const InGameQuestType quest = InGameQuestManager::sharedInGameQuestManager()->getType();
    return quest == InGameQuestType::Jump || quest == InGameQuestType::DoubleJump;
}

} // namespace

void Bot::act() {
    const RunnersScene* scene = RunnersScene::running();
    const std::optional<Glimpse> seen = scene ? Glimpse::of(*scene) : std::nullopt;
    m_secondsSinceBlow += m_game.getFrameSeconds();
    if (seen)
        decide(*seen);
    // Normally the jump is on the left and the attack on the right; the player's setting swaps
    // them.
    const bool isReversed = UserData::sharedUserData()->getIsControlReverse();
    move(m_jump, isReversed, seen.has_value());
    move(m_attack, !isReversed, seen.has_value());
    // A thumb is down only in the frame of its press, and a press needs a glimpse, so seen has a
    // value below.
    if (!m_attack.isDown)
        return;
    // A blow with no jumps left spends the one air attack. Such a blow does not restart the
    // weapon's clock.
    const bool wasAirAttack = seen->jumpsLeft == 0 && std::exchange(m_hasAirAttack, false);
    if (seen->isWeaponReady && !wasAirAttack)
        m_secondsSinceBlow = 0;
}

void Bot::decide(Glimpse seen) {
    // The average lateness, as aim rolls evenly between 0 and the full value.
    const float delay = m_skill.unsteadinessSeconds / 2;
    m_hasAirAttack |= seen.jumpsLeft > 0;
    seen.hasAirAttack = m_hasAirAttack;
    seen.weaponWaitSeconds = seen.isWeaponReady ? 0 : std::max(seen.coolSeconds - m_secondsSinceBlow, 0.f);
    seen.isSwinging |= m_attack.pressesIn.has_value();
    const bool canStrike = seen.isWeaponReady || (seen.jumpsLeft == 0 && m_hasAirAttack);
    if (m_attack.isFree() && canStrike && foresight::isTimeToStrike(seen, delay))
        aim(m_attack);
    const bool isEager = seen.enemies.empty() && seen.speed.y <= 0 && questAsksForJumps();
    if (m_jump.isFree() && foresight::isTimeToJump(seen, delay, isEager))
        aim(m_jump);
}

void Bot::aim(Thumb& thumb) {
    thumb.pressesIn = std::uniform_real_distribution(0.f, 1.f)(m_dice) * m_skill.unsteadinessSeconds;
}

void Bot::move(Thumb& thumb, bool onTheRight, bool mayPress) {
    const engine::Size window = engine::winSize();
    const engine::Point place{window.width * (onTheRight ? 0.9f : 0.1f), window.height * 0.12f};
    // Lifting comes first, so every touch lasts one frame and is lifted even when the run has gone
    // from view.
    if (std::exchange(thumb.isDown, false))
        m_game.touch(engine::host::TouchPhase::Ended, place, thumb.finger);
    thumb.restSeconds -= m_game.getFrameSeconds();
    if (!mayPress)
        thumb.pressesIn.reset();
    // With no unsteadiness the wait is 0, and the press comes in the very frame it was decided.
    if (!thumb.pressesIn || (*thumb.pressesIn -= m_game.getFrameSeconds()) > 0)
        return;
    m_game.touch(engine::host::TouchPhase::Began, place, thumb.finger);
    thumb = {.finger = thumb.finger, .restSeconds = kRestSeconds, .isDown = true};
}

bool Bot::playUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / m_game.getFrameSeconds()); frames > 0; --frames) {
        if (condition() || isRunOver())
            break;
        act();
        m_game.step();
    }
    // Nothing may be pressed here: this only lifts thumbs that are still down and drops presses
    // still waiting.
    move(m_jump, false, false);
    move(m_attack, true, false);
    return condition();
}

bool Bot::play(float seconds) {
    return !playUntil(isRunOver, seconds);
}

} // namespace support
