#pragma once

#include "OVClasses/UnitTypes.h"
#include "engine/actions/Action.h"

#include <array>

/// The emoticons that a unit knows, and the one that it shows now.
class Emoticons {
public:
    /// By AuxEffect; None has no animation.
    using Animations = std::array<engine::Ref<engine::Action>, static_cast<int>(AuxEffect::Sleeping) + 1>;

    /// From the loaded "extra" sheet.
    static engine::Action* createAnimation(AuxEffect effect, float frameSeconds);

    Emoticons() = default;
    Emoticons(const Emoticons&) = delete;
    ~Emoticons() { stop(); }

    void learn(AuxEffect effect, float frameSeconds);
    /// Takes those that it does not know yet.
    void learn(const Animations& animations);

    /// Plays it on the bubble, then runs the action there. Nothing happens for one that it does not know.
    void show(engine::Node* bubble, AuxEffect effect, engine::Action* then);
    /// Hides the bubble; `stop` also drops what was to follow.
    void end();
    void stop();

    AuxEffect getCurrent() const { return m_current; }
    float getDuration(AuxEffect effect) const;

private:
    engine::Action* find(AuxEffect effect) const;

    Animations m_animations;
    AuxEffect m_current = AuxEffect::None;
    engine::WeakRef<engine::Node> m_bubble;
    engine::WeakRef<engine::Action> m_playing;
};
