/*
 * Builds the pause menu and turns each touch into a setting or a closing choice. The switches
 * change the audio and the saved volume, then redraw themselves from what was saved. Restart, quit
 * and the back key close at once, while the resume button first plays a countdown; both ways hide
 * the dialog with the choice wrapped in an OVInt. Input is turned off before either begins, so
 * that only one choice is made.
 */
#include "BattleUI/StageSceneOptionLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Core/OVInt.h"
#include "DataManager/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace act = engine::act;

namespace {

// The switches save a volume of 0 or 1, and the middle tells the two apart without comparing
// floats for equality.
constexpr float kAudibleVolume = 0.5f;
constexpr engine::Color3 kDisabledTint{166, 166, 166};
constexpr int kCountdownSeconds = 3;

void click() {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
}

} // namespace

bool StageSceneOptionLayer::init() {
    if (!initWithName("option"))
        return false;
    addSprite("title", {.tag = Tag::Title});
    addButton("musicOn", Tag::MusicOn);
    addButton("musicOff", Tag::MusicOff);
    addButton("effectOn", Tag::EffectOn);
    addButton("effectOff", Tag::EffectOff);
    addButton("quit", Tag::Quit);
    addButton("resume", Tag::Resume);
    // Looks up the four switches by tag, so it must come after they are added.
    showSwitches();

    auto* dimmed = engine::Sprite::create(getCStringForKey("restart.image"));
    dimmed->setColor(kDisabledTint);
    addButton("restart", Tag::Restart)->setDisabledImage(dimmed);
    if (UserData::sharedUserData()->hammerNumber() < 1)
        disableRestart();
    return true;
}

StageSceneOptionLayer::Choice StageSceneOptionLayer::choiceOf(const engine::Object* result) {
    const auto* number = dynamic_cast<const ov::OVInt*>(result);
    // A null result, or one of another type, counts as Resume.
    return number ? static_cast<Choice>(number->toInt()) : Choice::Resume;
}

void StageSceneOptionLayer::disableRestart() {
    button(Tag::Restart)->setEnabled(false);
}

void StageSceneOptionLayer::onMenuItemTouch(engine::MenuItem* item) {
    switch (static_cast<Tag>(item->getTag())) {
    case Tag::MusicOn: return switchMusic(true);
    case Tag::MusicOff: return switchMusic(false);
    case Tag::EffectOn: return switchEffects(true);
    case Tag::EffectOff: return switchEffects(false);
    case Tag::Restart: return close(Choice::Restart);
    case Tag::Quit: return close(Choice::Quit);
    case Tag::Resume: return resumeCountdownStart();
    case Tag::Title: return;
    }
}

void StageSceneOptionLayer::keyBackClicked() {
    if (!covers(*this))
        close(Choice::Resume);
}

engine::MenuItem* StageSceneOptionLayer::button(Tag tag) const {
    return getMenu()->getChildByTag<engine::MenuItem>(tag);
}

void StageSceneOptionLayer::switchMusic(bool on) {
    // The audio call changes what is heard now; the saved volume is what showSwitches reads and
    // what flush is there to keep.
    ov::OVAudio::sharedAudio()->setMusicVolume(on ? 1 : 0);
    UserData::sharedUserData()->setMusicVolume(on ? 1 : 0);
    keepSwitch(on);
}

void StageSceneOptionLayer::switchEffects(bool on) {
    ov::OVAudio::sharedAudio()->setEffectVolume(on ? 1 : 0);
    UserData::sharedUserData()->setEffectVolume(on ? 1 : 0);
    keepSwitch(on);
}

void StageSceneOptionLayer::keepSwitch(bool switchedOn) {
    UserData::sharedUserData()->flush();
    // Comes after the volume is set, so that turning the effects on is confirmed by an audible
    // click; switching off stays silent.
    if (switchedOn)
        click();
    showSwitches();
}

void StageSceneOptionLayer::showSwitches() {
    const bool hasMusic = UserData::sharedUserData()->musicVolume() > kAudibleVolume;
    const bool hasEffects = UserData::sharedUserData()->effectVolume() > kAudibleVolume;
    // Each button stands for what it will do, not for the present state: with music on, only
    // musicOff shows.
    button(Tag::MusicOn)->setVisible(!hasMusic);
    button(Tag::MusicOff)->setVisible(hasMusic);
    button(Tag::EffectOn)->setVisible(!hasEffects);
    button(Tag::EffectOff)->setVisible(hasEffects);
}

void StageSceneOptionLayer::resumeCountdownStart() {
    setInputEnabled(false);
    click();
    getMenu()->setVisible(false);
    getChildByTag(Tag::Title)->setVisible(false);
    // All the numbers are made now and wait their turn: 3 starts at 0 seconds, 2 at 1 and 1 at 2.
    // Each takes 0.2 + 0.8 = 1 second, so they follow without overlapping.
    for (int elapsed = 0; elapsed < kCountdownSeconds; ++elapsed) {
        auto* number = engine::Sprite::create(fmt::format("resume-countdown{}.png", kCountdownSeconds - elapsed));
        number->setPosition(engine::winSize().center());
        // Keeps the number unseen during its delay.
        number->setOpacity(0);
        addChild(number);
        number->runAction(
            act::sequence({act::delay(static_cast<float>(elapsed)), act::fadeIn(0.2f), act::fadeOut(0.8f)}));
    }
    // Runs out together with the last number's fade.
    runAfter(kCountdownSeconds, [this] { hide(ov::OVInt::create(static_cast<int>(Choice::Resume))); });
}

void StageSceneOptionLayer::close(Choice choice) {
    setInputEnabled(false);
    click();
    hide(ov::OVInt::create(static_cast<int>(choice)));
}
