#pragma once

#include "engine/actions/Action.h"

namespace ov {

/// Moves its target's tag to a value. The parts of a jointed sprite keep their opacity there; a change between 0 and
/// 255 is a cut, not a fade.
class TagToAction : public engine::TimedAction {
public:
    TagToAction(float seconds, int tag) : TimedAction(seconds), m_endTag(tag) {}
    static TagToAction* create(float seconds, int tag) { return engine::create<TagToAction>(seconds, tag); }

    Action* clone() const override { return engine::create<TagToAction>(*this); }

private:
    static constexpr int kCutDistance = 255;

    void begin() override { m_startTag = getTarget()->getTag(); }

    void update(float progress) override {
        const int distance = m_endTag - m_startTag;
        const float between = static_cast<float>(m_startTag) + static_cast<float>(distance) * progress;
        getTarget()->setTag(std::abs(distance) == kCutDistance ? m_endTag : static_cast<int>(between));
    }

    int m_startTag = 0;
    int m_endTag;
};

} // namespace ov
