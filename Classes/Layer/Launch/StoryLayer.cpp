/*
 * Plays a story by laying its page pictures in one horizontal strip and moving that strip. A wide
 * strip alternates between resting and drifting until its end shows, then counts down in the
 * ending state and closes; update and onDragged drive these changes. A strip that fits the window
 * is centered and closes on a tap. The music index found at the start is kept so that close can
 * bring that music back.
 */
#include "Layer/Launch/StoryLayer.h"

#include "Base/Audio/OVAudio.h"
#include "DataManager/UserData.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kDriftUnitsPerSecond = 40;
constexpr float kRestSeconds = 1;
constexpr float kEndingSeconds = 1;
/// Lets the spinner appear before whatever follows the story is built.
constexpr float kDrawSeconds = 0.001f;

// An index of 0 or less leaves the music that is playing as it is.
void playMusic(int index) {
    if (index > 0)
        ov::OVAudio::sharedAudio()->playMusicAtIndex(index, true);
}

} // namespace

bool StoryLayer::init(int story) {
    if (!initWithName("story"))
        return false;
    setTouchEnabled(true);
    // The story counts as played from the moment it opens, even if the player leaves it early.
    UserData::sharedUserData()->addStoryPlayCount(1);
    UserData::sharedUserData()->flush();

    m_strip = ov::OVLayer::createScrolling(ov::OVLayerScrollPolicy::Horizontal);
    addChild(m_strip, 0, kStripTag);
    addPages(story);

    // Needs the pages in place, since endX is worked out from the strip's width. With a window of
    // 480, a strip of 300 gives 180 and is centered at x = 90, while one of 1200 gives -720 and
    // has to drift.
    m_endsOnTap = endX() >= 0;
    if (m_endsOnTap) {
        m_strip->scroll({endX() / 2, 0}, false);
        m_strip->setTouchEnabled(false);
    } else {
        m_strip->setOnScroll([this](engine::Point position) { onDragged(position.x); });
        rest();
        scheduleUpdate();
    }

    // Read before the story's own music starts, or close would only restart the story's music.
    m_previousMusic = ov::OVAudio::sharedAudio()->getMusicIndex();
    playMusic(getIntForKey("story[%d].musicIndex", story));
    return true;
}

void StoryLayer::addPages(int story) {
    float width = 0;
    for (int page = 0; page < getIntForKey("story[%d].pageCount", story); ++page) {
        auto* picture = engine::Sprite::create(formatted("pageImageFormatter", story, page));
        picture->setPosition(picture->getContentSize().center() + engine::Point(width, 0));
        m_strip->addChild(picture);
        // The running width is the left edge of the next page, and after the loop the width of the
        // whole strip.
        width += picture->getContentSize().width;
    }
    m_strip->setContentSize({width, engine::winSize().height});
}

float StoryLayer::endX() const {
    return engine::winSize().width - m_strip->getContentSize().width;
}

void StoryLayer::update(float dt) {
    if (m_state != State::Drifting)
        return;
    if (m_strip->getPositionX() <= endX())
        beginEnding();
    else
        m_strip->setPositionX(std::max(endX(), m_strip->getPositionX() - kDriftUnitsPerSecond * dt));
}

// Dragging back from the end during the countdown goes through rest, which calls the ending off.
// While the end stays in view, further drag events must not start the countdown afresh.
void StoryLayer::onDragged(float x) {
    if (x > endX())
        rest();
    else if (m_state != State::Ending)
        beginEnding();
}

// Each call drops the pending countdown and starts a new one, so drifting resumes only a full
// second after the last drag.
void StoryLayer::rest() {
    m_state = State::Resting;
    stopAllActions();
    runAfter(kRestSeconds, [this] { m_state = State::Drifting; });
}

void StoryLayer::beginEnding() {
    m_state = State::Ending;
    stopAllActions();
    runAfter(kEndingSeconds, [this] {
        // From here on a drag must not reach rest, whose stopAllActions would cancel the closing
        // step and leave the spinner up.
        m_strip->setOnScroll(nullptr);
        showSpinner();
        runAfter(kDrawSeconds, [this] { close(); });
    });
}

void StoryLayer::close() {
    playMusic(m_previousMusic);
    hide();
}

// The spinner from beginEnding stays up until the layer leaves the scene, so it covers whatever is
// built in between.
void StoryLayer::onExit() {
    hideSpinner();
    ModalScreen::onExit();
}

void StoryLayer::onTouchEnded(const engine::Touch& touch) {
    ModalScreen::onTouchEnded(touch);
    // Asked after the base class has handled the touch; a layer that is no longer on the scene is
    // not closed again.
    if (m_endsOnTap && isRunning())
        close();
}

// Leaves at once in whatever state the story is, with input off so that a second press cannot
// close it twice.
void StoryLayer::keyBackClicked() {
    setInputEnabled(false);
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    close();
}
