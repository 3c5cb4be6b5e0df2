#pragma once

#include "Scene/Run/RunnersScene.h"
#include "Scene/Tutorial/TutorialScript.h"

#include <optional>

class OurBoss;

/// The first run, in which nothing can go wrong: the ground has no gaps, nobody spawns, and a pale prince keeps pace
/// with the player to be practised on. TutorialScript says what is taught when; this class tells it what the player
/// does. It costs no hammer and posts no result.
class TutorialScene : public RunnersScene {
public:
    static engine::Scene* scene() { return sceneWith(create()); }
    static TutorialScene* create() { return engine::createAndInit<TutorialScene>(); }

    void initEtcAndRunScene() override;
    void gameLogic(float dt) override;
    void setCoinPattern(OVCharacter*, bool) override {}
    void loadRandomMapTileSet(bool first) override;
    void intro0() override;
    void intro2() override;
    void intro3() override;
    void startGame() override;
    void optionsClicked() override;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void makePrinceAttacked(OurBoss& prince) const;
    void keepPrinceInReach() const;
    void startTutorialDone();
    void tutorialDone();

    std::optional<TutorialScript> m_script;
    bool m_isEnding = false;
};
