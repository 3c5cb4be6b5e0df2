#pragma once

#include "Base/UI/OVLayerScene.h"
#include "BattleUI/BattleUIHost.h"
#include "DataManager/GameTypes.h"
#include "OVClasses/Battlefield.h"
#include "Stage/StageHost.h"
#include "engine/scene/Scene.h"

#include <memory>

class BattleUILayer;
class StageLogic;
class StageSceneOptionLayer;
struct RunSystems;

enum class RunState {
    Reset = 0,   ///< Nothing moves.
    Intro = 1,   ///< The opening plays; only the pause button listens.
    Running = 2, ///< Play, up to half a second after the player's death.
    Stopped = 3, ///< Only the units still move.
};

/// The layer that plays one endless run, from the intro to the result dialog, and again at each replay.
///
/// The rules live in the systems that RunSystems lists. This class builds them, resets them and tears them down, and
/// says in which order they act: in every frame (`updateNodePositions`), and ten times a second (`gameLogic`,
/// `updateMap`). Its virtual steps are where a scripted run, such as the tutorial, differs.
class RunnersScene : public ov::OVLayerScene, public StageHost, public Battlefield, public BattleUIHost {
public:
    /// Its tag among the children of its scene.
    static constexpr int kTag = 1;

    /// A whole run on the stage model's current map, ready to be entered.
    static engine::Scene* scene() { return sceneWith(create()); }
    static RunnersScene* create() { return engine::createAndInit<RunnersScene>(); }
    /// The run of the running scene; null in any other scene.
    static RunnersScene* running();

    RunnersScene();
    ~RunnersScene() override;
    bool init();
    virtual bool initWithStageLogic(StageLogic* stage);

    RunSystems& systems() const { return *m_systems; }
    BattleUILayer* getBattleUILayer() const { return m_hud; }
    StageLogic* getStageLogic() const { return m_stage; }
    DifficultyMode getDifficulty() const { return m_difficulty; }
    RunState getState() const { return m_state; }
    void setState(RunState state) { m_state = state; }
    bool isUnderWay() const { return m_state == RunState::Intro || m_state == RunState::Running; }

    // Life cycle.

    /// With `sendCheck` the server is told that the run has begun, which costs the hammer.
    void startRunnersScene(bool sendCheck);
    /// Leaves for the home scene (a guest: the start scene), unless it is for a restart.
    void stopRunnersScene(bool restart);
    void restartRunnersScene();
    /// Gives back the units and sheets that all runs share. Only the first call counts.
    void clearResource();
    void checkChallenges(bool isTutorial) const;

    /// Pauses by the user nest.
    void pause(bool byUser);
    void resume(bool byUser);
    virtual void optionsClicked();

    void enterBackground();
    void enterForeground();
    void loadMusicFight();
    void loadMusicStageCleared();

    // The steps that a derived scene may replace.

    virtual void initEtcAndRunScene();
    virtual void gameLogic(float dt);
    virtual void setCoinPattern(OVCharacter* unit, bool killed);
    virtual void loadRandomMapTileSet(bool first);
    virtual void intro0();
    virtual void intro1();
    virtual void intro2();
    virtual void intro3();
    virtual void startGame();

    // StageHost.
    void addMinion(const MinionAppearance& appearance) override;
    void resetValueForSubstage() override;
    float ourBossPosition() override;
    float ourBossDistanceInSubstage() override;
    int getGoldEarned() override;
    int getNEnemyKilledTotal() override;
    int getNEnemyKilledSubStage() override;
    bool hasLiveUniqueEnemy() override;
    bool isNoMoreUniqueEnemy() override;

    // Battlefield.
    engine::Node* getForegroundNode() const override;
    engine::Node* getBackgroundNode() const override;
    void attackToEnemyStarted(OVCharacter* attacker, OVAttack* attack) override;

    // BattleUIHost.
    int getCurrentTotalScore() const override;
    float getCurrentSpeed() const override;
    engine::Node& getRunLayer() override { return *this; }

    // The layer. A run has a backdrop and music of its own.
    void loadBackground() override {}
    void loadMusic() override {}
    void onEnter() override;
    /// Also switches the heads-up buttons.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void keyBackClicked() override;

protected:
    /// Builds the scene round a run layer, and starts the run. Null for a null layer.
    static engine::Scene* sceneWith(RunnersScene* layer);

    /// All of `initEtcAndRunScene` but the start.
    void initEtc();
    /// A transparent black cover over the whole scene.
    engine::Node* getScreenCover() const { return m_screenCover; }

    /// Pauses behind the pause dialog, which it gives; the run has resumed by the time `onChoice` hears the result.
    StageSceneOptionLayer* showOptions(std::function<void(engine::Object* result)> onChoice);

private:
    void afterInitProcess();
    void initResourcesAndMap();
    void resetRunnersScene();
    void resetParameters();

    void updateNodePositions(float dt);
    void updateMap();
    void playTick(float dt);

    void giveUp();
    void playMusic(int index);

    std::unique_ptr<RunSystems> m_systems;
    engine::Ref<StageLogic> m_stage;
    engine::Ref<BattleUILayer> m_hud;
    engine::Ref<engine::Node> m_screenCover;

    RunState m_state = RunState::Reset;
    DifficultyMode m_difficulty = DifficultyMode::Normal;
    bool m_diesAtStart = false;
    bool m_holdsResources = false;
};
