/*
 * Builds emoticon animations from numbered frames, keeps them by effect and plays one at a time on
 * a bubble node. Playing runs a sequence on the bubble that calls end when the animation is over,
 * which sets the current effect back to None. The bubble and the running action are held weakly,
 * so the bubble may go first.
 */
#include "OVClasses/Units/Emoticons.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

/// By AuxEffect.
constexpr std::array<std::string_view, std::tuple_size_v<Emoticons::Animations>> kNames{
    "", "angry", "cold", "exclamation", "hammer", "heart", "night", "question", "skull", "sleeping"};

// Guards the array index: 1 to 9 pass, while None and numbers outside the enum are refused.
bool isEmoticon(AuxEffect effect) {
    return effect > AuxEffect::None && effect <= AuxEffect::Sleeping;
}

} // namespace

engine::Action* Emoticons::createAnimation(AuxEffect effect, float frameSeconds) {
    if (!isEmoticon(effect))
        return nullptr;
    // Only the braces are filled in here; %d stays for the frame number, so Cold gives a pattern
    // ending in "-cold-%d.png".
    const std::string format = fmt::format("{}-{}-%d.png", ov::config().cstringForKey("extra.emoticon.prefix"),
                                           kNames[static_cast<int>(effect)]);
    return ResourceManager::sharedResourceManager()->createAnimActionWithFile(format, frameSeconds);
}

// Replaces an animation already known, unlike the overload below.
void Emoticons::learn(AuxEffect effect, float frameSeconds) {
    if (isEmoticon(effect))
        m_animations[static_cast<int>(effect)] = createAnimation(effect, frameSeconds);
}

void Emoticons::learn(const Animations& animations) {
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (!m_animations[i])
            m_animations[i] = animations[i];
}

engine::Action* Emoticons::find(AuxEffect effect) const {
    return isEmoticon(effect) ? m_animations[static_cast<int>(effect)].get() : nullptr;
}

float Emoticons::getDuration(AuxEffect effect) const {
    return find(effect) ? find(effect)->getDuration() : 0;
}

void Emoticons::show(engine::Node* bubble, AuxEffect effect, engine::Action* then) {
    if (!bubble || !find(effect))
        return;
    // Must come before the two assignments, since it resets the current effect. An old sequence
    // left running would later call end and hide the new emoticon.
    stop();
    m_current = effect;
    m_bubble = bubble;
    // Shown by the action, in the frame in which the animation replaces the last emoticon's picture.
    m_playing =
        bubble->runAction(act::sequence({act::show(), find(effect)->clone(), act::call([this] { end(); }), then}));
}

// Does not stop the sequence, which calls this midway and still has `then` to run.
void Emoticons::end() {
    m_current = AuxEffect::None;
    if (m_bubble)
        m_bubble->setVisible(false);
}

// The sequence captures `this`, so the destructor depends on this call to take it off the bubble.
void Emoticons::stop() {
    if (m_bubble)
        m_bubble->stopAction(m_playing);
    end();
}
