#pragma once

#include "Layer/Common/ModalScreen.h"

/// A story as a strip of pages side by side, with its own music. A strip that is wider than the window drifts to the
/// left, can be dragged, and closes a moment after its end; a shorter one waits for a tap.
class StoryLayer : public ModalScreen {
public:
    static constexpr int kOpeningStory = 0;
    static constexpr int kStripTag = 1;

    static StoryLayer* create(int story) { return engine::createAndInit<StoryLayer>(story); }

    bool init(int story);

    void update(float dt) override;
    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void keyBackClicked() override;

private:
    enum class State { Resting, Drifting, Ending };

    void addPages(int story);
    /// The strip's x when its end shows.
    float endX() const;
    void onDragged(float x);
    void rest();
    void beginEnding();
    void close();

    ov::OVLayer* m_strip = nullptr;
    int m_previousMusic = 0;
    State m_state = State::Resting;
    bool m_endsOnTap = false;
};
