/*
 * Shows the game settings as buttons and stores each change at once. Two tables drive it:
 * kSwitches for settings with two values and kDifficultySteps for the circle of difficulties. The
 * constructor creates the buttons for all values, and refresh() then hides those that don't lead
 * on from the present state. A touch goes from onButton() to flipSwitch() or stepDifficulty(),
 * which change the user data and call save() to write it out and refresh the page. A new setting
 * of two values needs a row in kSwitches, tags and configured positions.
 */
#include "Layer/Options/OptionGamePage.h"

#include "Base/App/Version.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/SharedData.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Options/PrinceNameLayer.h"
#include "Scene/BeforeTutorialScene.h"

#include <algorithm>

namespace {

using Tag = OptionTag;
using Input = Screen::Input;

constexpr int kMenuZOrder = 10;
// Higher than the menu's order, so that the name is drawn over the button it stands on.
constexpr int kPrinceNameZOrder = 20;
// setMusic() and setEffects() store 0 or 1, so the midpoint tells the two apart without comparing
// floats for equality.
constexpr float kAudibleVolume = 0.5f;
constexpr TextStyle kPrinceNameStyle{Font::Bold, 18, {37, 122, 191}};
constexpr TextStyle kVersionStyle{Font::Default, 12, {10, 65, 113}};

// Sets the volume for the running game and in the user data, then stops or starts the music to
// match. Turning it on starts a track only if the configured index is above 0.
void setMusic(bool isOn) {
    ov::OVAudio* audio = ov::OVAudio::sharedAudio();
    audio->setMusicVolume(isOn ? 1 : 0);
    userData().setMusicVolume(isOn ? 1 : 0);
    if (!isOn)
        audio->stopMusic();
    else if (const int music = ov::config().intForKey("Infinite Stage.musicIndexCleared"); music > 0)
        audio->playMusicAtIndex(music, true);
}

void setEffects(bool isOn) {
    ov::OVAudio::sharedAudio()->setEffectVolume(isOn ? 1 : 0);
    userData().setEffectVolume(isOn ? 1 : 0);
}

struct Button {
    Tag tag;
    const char* name;
};

/// A setting with two values.
struct Switch {
    // The button that turns the setting on; it shows while isOn() is false. `off` is its
    // counterpart.
    Button on;
    Button off;
    bool (*isOn)();
    void (*set)(bool isOn);
    // If set, the player must confirm before the value changes. The question is looked up under
    // the name of the touched button, so both names need a text.
    bool asksFirst = false;
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr Switch kSwitches[] = {
    {{Tag::MusicOn, "musicOn"},
     {Tag::MusicOff, "musicOff"},
     [] { return userData().musicVolume() > kAudibleVolume; },
     setMusic},
    {{Tag::EffectOn, "effectOn"},
     {Tag::EffectOff, "effectOff"},
     [] { return userData().effectVolume() > kAudibleVolume; },
     setEffects},
    {{Tag::PushOn, "pushOn"},
     {Tag::PushOff, "pushOff"},
     [] { return userData().getIsLocalNotificationOn(); },
     [](bool isOn) { userData().setIsLocalNotificationOn(isOn); }},
    {{Tag::TipOn, "tipOn"},
     {Tag::TipOff, "tipOff"},
     [] { return userData().getIsTipOn(); },
     [](bool isOn) { userData().setIsTipOn(isOn); }},
    {{Tag::ResolutionHigh, "resolutionHigh"},
     {Tag::ResolutionLow, "resolutionLow"},
     [] { return userData().getIsResolutionHigh(); },
     [](bool isOn) { userData().setIsResolutionHigh(isOn); },
     true},
    {{Tag::AttackLeft, "attackLeft"},
     {Tag::AttackRight, "attackRight"},
     [] { return userData().getIsControlReverse(); },
     [](bool isOn) { userData().setIsControlReverse(isOn); },
     true},
};

/// The difficulty goes round in a circle. A step that the hero is too young for leads back to the easiest.
struct DifficultyStep {
    Button button;
    DifficultyMode from;
    DifficultyMode to;
    int level;
};

// Each mode appears once as `from`, so one step shows at a time. The last step asks for level 0,
// which leaves the way back to Normal open.
constexpr DifficultyStep kDifficultySteps[] = {
    {{Tag::DifficultyHard, "difficultyHard"}, DifficultyMode::Normal, DifficultyMode::Hard, Roster::kHardModeLevel},
    {{Tag::DifficultyHell, "difficultyHell"}, DifficultyMode::Hard, DifficultyMode::Hell, Roster::kHellModeLevel},
    {{Tag::DifficultyEasy, "difficultyEasy"}, DifficultyMode::Hell, DifficultyMode::Normal, 0},
};

} // namespace

OptionGamePage::OptionGamePage(const Layout& screenLayout) {
    setMenuZOrder(kMenuZOrder);
    OVLayer::initMenu();
    const Layout layout = screenLayout.in(this);
    const auto add = [&](const Button& button) { layout.addButton(ov::KeyPath("game.%s", button.name), button.tag); };

    layout.addSprite("game.background");
    for (const Switch& setting : kSwitches) {
        add(setting.on);
        add(setting.off);
    }
    for (const DifficultyStep& step : kDifficultySteps)
        add(step.button);
    add({Tag::Tutorial, "tutorial"});
    add({Tag::PrinceName, "princename.background"});
    m_princeName =
        layout.addLabel("game.princename", "", kPrinceNameStyle, {.tag = Tag::PrinceNameLabel, .z = kPrinceNameZOrder});
    m_maxPrinceNameWidth = layout.screen().getFloatForKey("game.princename.maxWidth");
    layout.addSprite("game.version.background");
    layout.addLabel("game.version", app::binaryVersion, kVersionStyle);
    // Must come last, because it looks up every button by tag and writes to the name label.
    refresh();
}

void OptionGamePage::refresh() {
    for (const Switch& setting : kSwitches) {
        // The button named after the other value shows: with music on, musicOn is hidden and
        // musicOff is visible.
        getMenu()->getChildByTag(setting.on.tag)->setVisible(!setting.isOn());
        getMenu()->getChildByTag(setting.off.tag)->setVisible(setting.isOn());
    }
    for (const DifficultyStep& step : kDifficultySteps)
        getMenu()->getChildByTag(step.button.tag)->setVisible(step.from == userData().getDifficultyMode());
    m_princeName->setString(userData().getPrinceName());
    // Shrinks a long name but never stretches a short one: with a maximum of 100, a width of 130
    // becomes 100 and a width of 80 stays 80.
    scaleToWidth(m_princeName, std::min(m_princeName->getContentSize().width, m_maxPrinceNameWidth));
}

void OptionGamePage::save() {
    userData().flush();
    refresh();
}

Input OptionGamePage::onButton(Tag tag) {
    switch (tag) {
    case Tag::Tutorial:
        engine::Director::instance().replaceScene(BeforeTutorialScene::create()->inNewScene());
        return Input::Hold;
    // The dialog stores the name itself; refresh() is handed to it so that the label here can
    // follow.
    case Tag::PrinceName: PrinceNameLayer::create()->show([this] { refresh(); }); return Input::Hold;
    case Tag::DifficultyEasy:
    case Tag::DifficultyHard:
    case Tag::DifficultyHell: return stepDifficulty(tag);
    default: return flipSwitch(tag);
    }
}

Input OptionGamePage::flipSwitch(Tag tag) {
    const Switch* setting = std::ranges::find_if(
        kSwitches, [tag](const Switch& each) { return each.on.tag == tag || each.off.tag == tag; });
    // A tag that belongs to no switch changes nothing and gives input back.
    if (setting == std::end(kSwitches))
        return Input::Resume;
    // This is the value wanted, not the present one: a touch on either button sets what that
    // button is named after.
    const bool isOn = tag == setting->on.tag;
    // The lambda may run long after this method has returned. `setting` stays valid then because
    // it points into the constant table.
    const auto flip = [this, setting, isOn] {
        setting->set(isOn);
        save();
    };
    if (!setting->asksFirst) {
        flip();
        return Input::Resume;
    }
    const Button& button = isOn ? setting->on : setting->off;
    askYesNo(ov::text(ov::KeyPath("lang.OptionLayer.onMenuItemTouch.%s", button.name)), flip);
    return Input::Hold;
}

Input OptionGamePage::stepDifficulty(Tag tag) {
    // The result is used without a check for the end, so `tag` must be one of the three difficulty
    // tags, as onButton() ensures.
    const DifficultyStep& step =
        *std::ranges::find(kDifficultySteps, tag, [](const DifficultyStep& each) { return each.button.tag; });
    const bool isAllowed = userData().level() >= step.level;
    // A refused step is stored too: from Hard, a hero below kHellModeLevel who touches Hell lands
    // on Normal, and the alert then names the level needed.
    userData().setDifficultyMode(isAllowed ? step.to : DifficultyMode::Normal);
    save();
    if (isAllowed)
        return Input::Resume;
    showAlert(ov::text(ov::KeyPath("lang.OptionLayer.onMenuItemTouch.%sFail", step.button.name), step.level));
    return Input::Hold;
}
