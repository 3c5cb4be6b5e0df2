#pragma once

#include "Layer/Common/ModalScreen.h"

/// The dialog of a paused run: the music and sound switches, restart, quit, and resume after a countdown. It closes
/// with the player's choice as an OVInt, which `choiceOf` reads.
class StageSceneOptionLayer : public ModalScreen {
public:
    enum class Tag { MusicOn = 1, MusicOff, EffectOn, EffectOff, Restart, Quit, Resume, Title };
    enum class Choice { Restart = 0, Quit = 1, Resume = 2 };

    static StageSceneOptionLayer* create() { return engine::createAndInit<StageSceneOptionLayer>(); }
    bool init();

    static Choice choiceOf(const engine::Object* result);

    void disableRestart();

    void loadConfig() override { bindSection(kStageLayers); }
    void onMenuItemTouch(engine::MenuItem* item) override;
    /// Resumes at once.
    void keyBackClicked() override;

private:
    engine::MenuItem* button(Tag tag) const;
    void switchMusic(bool on);
    void switchEffects(bool on);
    void keepSwitch(bool switchedOn);
    void showSwitches();
    void resumeCountdownStart();
    void close(Choice choice);
};
