/*
 * Supplies the actions that wait, call back, blink a node or play frames on a sprite. `begin`
 * notes what a run needs of the target, `update` gets the progress up to 1, and `onStop` can put
 * back what was changed for the time of the run. Showing, hiding and removing a node are callbacks
 * of no duration.
 */
#include "actions/Cloneable.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine::act {
namespace {

class Delay : public Cloneable<Delay> {
public:
    using Cloneable::Cloneable;

private:
    void update(float) override {}
};

class Call : public Cloneable<Call> {
public:
    explicit Call(std::function<void(Node*)> callback) : Cloneable(0), m_callback(std::move(callback)) {}

private:
    // With a duration of 0 the first step already counts as done, so this runs with progress 1
    // right away.
    void update(float) override {
        if (m_callback)
            m_callback(getTarget());
    }

    std::function<void(Node*)> m_callback;
};

class Blink : public Cloneable<Blink> {
public:
    Blink(float seconds, int times) : Cloneable(seconds), m_times(static_cast<float>(times)) {}

private:
    void begin() override { m_wasVisible = getTarget()->isVisible(); }
    // A blink is hidden in its first half and shown in its second. With 2 blinks, progress 0.2
    // gives 0.4, hidden, and 0.3 gives 0.6, visible. Progress 1 gives 0, hidden, so `onStop` has
    // to restore the visibility.
    void update(float progress) override { getTarget()->setVisible(std::fmod(progress * m_times, 1.f) > 0.5f); }
    void onStop() override { getTarget()->setVisible(m_wasVisible); }

    float m_times;
    bool m_wasVisible = true;
};

class Animate : public Cloneable<Animate> {
public:
    using Frames = std::vector<Ref<SpriteFrame>>;

    Animate(Frames frames, float secondsPerFrame, bool restoreFrame)
        : Cloneable(secondsPerFrame * static_cast<float>(frames.size())),
          m_frames(std::make_shared<const Frames>(std::move(frames))), m_restoreFrame(restoreFrame) {}

private:
    void begin() override {
        m_sprite = dynamic_cast<Sprite*>(getTarget());
        // Forgets the frame of an earlier run, so that the first update sets the sprite again.
        m_shown = nullptr;
        if (verify(m_sprite, "An animation needs a Sprite") && m_restoreFrame)
            m_earlierFrame = m_sprite->getSpriteFrame();
    }

    void update(float progress) override {
        if (!m_sprite || m_frames->empty())
            return;
        // With 4 frames, progress 0.6 gives 2.4 and so index 2. Progress 1 gives 4, past the end,
        // hence the limit to the last index.
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(m_frames->size()));
        SpriteFrame* frame = (*m_frames)[std::min(index, m_frames->size() - 1)];
        if (std::exchange(m_shown, frame) != frame)
            m_sprite->setSpriteFrame(frame);
    }

    void onStop() override {
        // A sprite that is being destroyed stops its actions when it is no longer a Sprite.
        const Ref<SpriteFrame> earlier = std::move(m_earlierFrame);
        if (earlier && dynamic_cast<Sprite*>(getTarget()))
            m_sprite->setSpriteFrame(earlier);
    }

    std::shared_ptr<const Frames> m_frames; ///< Shared by all copies.
    bool m_restoreFrame;
    Sprite* m_sprite = nullptr;
    const SpriteFrame* m_shown = nullptr;
    Ref<SpriteFrame> m_earlierFrame;
};

} // namespace

Action* delay(float seconds) {
    return create<Delay>(seconds);
}

Action* call(std::function<void()> callback) {
    // Calling an empty std::function throws, and wrapped in the lambda it would pass the check in
    // `Call`.
    if (!callback)
        return delay(0);
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return create<Call>(std::move(callback));
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* blink(float seconds, int times) {
    return create<Blink>(seconds, times);
}

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restoreFrame) {
    Animate::Frames held;
    // Nulls are dropped before the duration is worked out, so they take up no time.
    for (SpriteFrame* frame : frames)
        if (frame)
            held.emplace_back(frame);
    return create<Animate>(std::move(held), secondsPerFrame, restoreFrame);
}

} // namespace engine::act
