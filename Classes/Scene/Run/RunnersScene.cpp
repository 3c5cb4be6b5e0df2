/*
 * Builds a run, drives it and tears it down, leaving the rules to the systems and fixing the order
 * in which they act. sceneWith puts an initialised layer into a scene, loads what it needs and
 * starts the run. The state then goes from Reset through Intro to Running and Stopped, and a
 * restart takes it back to Reset within the same scene. Scheduled calls move things every frame
 * and run the slower game logic and map work at a fixed tick. The shared managers can serve one
 * run at a time, so a new scene first makes the old one let go of them.
 */
#include "Scene/Run/RunnersScene.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "BattleUI/StageSceneOptionLayer.h"
#include "DataManager/AttackSpriteManager.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/InGameItemManager.h"
#include "DataManager/SharedData.h"
#include "Scene/Run/RunSystems.h"
#include "Scene/Start/StartScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr float kTickSeconds = 0.1f;
/// A longer frame slows the run down rather than let anything pass through anything else.
constexpr float kLongestFrameSeconds = 0.05f;
constexpr int kScreenCoverZOrder = 300;

constexpr const char* kSounds[] = {"intro-surprised", "intro-bump", "gem-get",        "doublejump-start",
                                   "tread",           "coin-get",   "coin-get-small", "attack-7-contact"};

/// The player, the story characters and the pools can only be in one run at a time.
engine::WeakRef<RunnersScene> g_resourceHolder;

MinionManager& factory() {
    return *MinionManager::sharedMinionManager();
}

} // namespace

// Building.

RunnersScene::RunnersScene() : m_systems(std::make_unique<RunSystems>(*this)) {}

RunnersScene::~RunnersScene() {
    // Has to happen while m_systems still exists, because clearing goes through the systems.
    clearResource();
}

// Finds the layer by the tag that sceneWith gives it; null when no scene is running or the running
// one holds no run.
RunnersScene* RunnersScene::running() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? scene->getChildByTag<RunnersScene>(kTag) : nullptr;
}

bool RunnersScene::init() {
    // The previous scene can still be alive here. It must clear the shared pools before this one
    // fills them; were it left to its destructor, it would empty them under the new run.
    if (g_resourceHolder)
        g_resourceHolder->clearResource();
    return initWithStageLogic(StageLogic::sharedStageLogic()->getStageLogic());
}

bool RunnersScene::initWithStageLogic(StageLogic* stage) {
    if (!initWithName("stage"))
        return false;
    // Runs before the stage and the HUD are set, so the reset() of a system must not use either.
    resetParameters();
    m_stage = stage;
    m_stage->setStageLogicParent(this);
    m_hud = BattleUILayer::create();
    if (!m_hud)
        return false;
    m_hud->setRunnersScene(this);
    m_hud->setGold(0);
    m_hud->setScore(0);
    // Hidden and deaf to touches until startRunnersScene has put everything in place.
    m_hud->setVisible(false);
    setInputEnabled(false);
    return true;
}

engine::Scene* RunnersScene::sceneWith(RunnersScene* layer) {
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    for (engine::Layer* depthLayer : layer->systems().world.getDepthLayers())
        scene->addChild(depthLayer);
    scene->addChild(layer->m_hud, layer->m_hud->getIntForKey("zOrder"));
    scene->addChild(layer, 0, kTag);
    // Comes after the layer has joined the scene, because initEtc adds the screen cover to the
    // layer's parent.
    layer->afterInitProcess();
    return scene;
}

void RunnersScene::afterInitProcess() {
    // Set before anything is loaded, since clearResource does nothing without it.
    m_holdsResources = true;
    g_resourceHolder = this;
    initResourcesAndMap();
    m_systems->units.initOurBoss();
    m_systems->story.initPrince();
    initEtcAndRunScene();
}

void RunnersScene::initResourcesAndMap() {
    factory().setMapId(m_stage->getMapIndex());
    factory().setInitNeeded(this);
    AttackSpriteManager::sharedAttackSpriteManager()->setInitNeeded();
    InGameItemManager::sharedInGameItemManager()->setParent(this);
    m_systems->track.loadMapTile();
    m_systems->backdrop.loadMap();
    for (const char* sound : kSounds)
        ov::OVAudio::sharedAudio()->preloadEffectWithName(sound);
}

void RunnersScene::initEtcAndRunScene() {
    initEtc();
    startRunnersScene(true);
}

void RunnersScene::initEtc() {
    m_screenCover = ov::nodeutil::getWindowBoxSprite(engine::kBlack, 0);
    getParent()->addChild(m_screenCover, kScreenCoverZOrder);

    schedule("gameLogic", kTickSeconds, [this](float dt) { gameLogic(dt); });
    schedule("updateMap", kTickSeconds, [this](float) { updateMap(); });
    // An interval of 0 asks for a call on every frame, so motion is smooth while the logic above
    // runs ten times a second.
    schedule("updateNodePositions", 0, [this](float dt) { updateNodePositions(dt); });

    m_systems->pickups.initCoinEffect();
    m_systems->hazard.initRandomAttack();
    m_systems->flight.createTrail();
    m_systems->speedLines.create();
}

// Starting.

void RunnersScene::startRunnersScene(bool sendCheck) {
    RunSystems& run = *m_systems;
    OurBoss& player = *run.units.getPlayer();
    m_hud->setGold(0);
    m_hud->setDistance(0);
    m_hud->setVisible(true);
    run.attacks.updateOurBossAttack();
    player.resetCharacter();
    player.setLevel(userData().level());
    engine::Node* mount = player.isRiding() ? player.getMount().getBack() : nullptr;
    factory().setParentOfCircle(mount ? mount : &player);
    run.story.resetCharacters();
    run.backdrop.resetBGMapPosition();
    run.world.rewind();

    // The mode comes from the device's settings, and picks rows of tables.
    m_difficulty = std::clamp(userData().getDifficultyMode(), DifficultyMode::Normal, DifficultyMode::Hell);
    m_stage->setDifficultyMode(m_difficulty);
    run.score.counters().mapIndex = m_stage->getMapIndex();
    run.score.counters().difficulty = m_difficulty;
    // Adds to factors that must be at their starting values. Both ways into this method pass
    // through resetParameters first: initWithStageLogic for a new scene and resetRunnersScene for
    // a restart.
    run.bonuses.applyDifficulty();
    loadRandomMapTileSet(true);
    loadRandomMapTileSet(true);
    m_stage->loadMinionSpriteBatchNode(this);
    loadMusicFight();

    run.jumps.resetOurBossPosition();
    run.speed.resetBGMoveStruct();
    run.speed.jumpTo(0);
    setInputEnabled(true);
    run.camera.followPlayer();
    run.speedLines.start();
    run.overtaking.start();
    run.zones.start();
    // Sets the speed's target, so it stays below the speed reset and the jump to 0, which could
    // otherwise undo it.
    run.bonuses.applyLoadout();
    run.controls.setReversed(userData().getIsControlReverse());

    if (sendCheck)
        ov::OVNetwork::sharedNetwork()->checkStage(nullptr, {});
    intro0();
}

void RunnersScene::intro0() {
    m_state = RunState::Intro;
    // Needs the stats from applyLoadout. The max combo item is used up here, before play starts,
    // so giving up during the intro does not bring it back.
    m_systems->bonuses.applyMaxCombo();
    m_systems->intro.placeCast();
}

void RunnersScene::intro1() {
    m_systems->intro.beginChase();
}

void RunnersScene::intro2() {
    OurBoss& prince = m_systems->story.getCurrent();
    m_systems->intro.startlePrince();
    prince.setHP(0);
    m_systems->knockBack.makeCharacterKicked(prince);
    // The last steps of the intro follow within this same call, so the game is running by the time
    // intro2 returns.
    intro3();
}

void RunnersScene::intro3() {
    setCoinPattern(&m_systems->story.getCurrent(), true);
    m_systems->intro.landBlow();
    startGame();
}

void RunnersScene::startGame() {
    m_systems->intro.clearStage();
    // Must be set before the check below: giveUp kills the player only while Running, and in any
    // other state would merely set the flag again.
    m_state = RunState::Running;
    // She gave up during the intro. Returning early means that applyAtStartOfPlay is skipped, so
    // no blessing or phoenix is used up and no starting gold is added.
    if (m_diesAtStart) {
        giveUp();
        return;
    }
    setInputEnabled(true);
    m_systems->intro.beginPlay();
    m_systems->bonuses.applyAtStartOfPlay();
}

// The loop.

void RunnersScene::updateNodePositions(float dt) {
    RunSystems& run = *m_systems;
    dt = std::min(dt, kLongestFrameSeconds);
    // The flight moves on first, so the camera line below sees whether she is still flying in this
    // frame.
    run.flight.advance(dt);
    run.camera.movePlayerOnScreen(dt, run.flight.isFlying());
    // One distance scrolls both the world and the backdrop, which keeps them in step.
    const float distance = run.speed.advance(dt);
    run.world.scroll(distance);
    run.backdrop.scroll(distance);
    // Between runs the scenery may still scroll, but units and items are left alone.
    if (m_state == RunState::Reset)
        return;

    run.units.forEachUnit([&](OVCharacter& unit) { run.motion.checkCharacterPosition(unit, dt); });
    run.items.checkItemPosition(dt);
    if (m_state == RunState::Running) {
        // Follows the moves of units and items, so that collisions are judged on this frame's
        // positions.
        run.collisions.checkCollision();
        // The next speeds are taken over in a pass of their own, after the collision check has
        // gone through with the old ones.
        run.units.forEachUnit([](OVCharacter& unit) { unit.setSpeedWithNextSpeed(); });
    }
}

// During the intro just the speed lines are updated. After the run has stopped the units still
// move, but nothing is spawned, scored or hurt from here.
void RunnersScene::gameLogic(float dt) {
    if (m_state == RunState::Reset)
        return;
    m_systems->speedLines.update();
    if (m_state == RunState::Running)
        playTick(dt);
    else if (m_state == RunState::Stopped)
        m_systems->enemies.makeAllUnitsMove();
}

void RunnersScene::playTick(float dt) {
    RunSystems& run = *m_systems;
    // Read once, so both speed steps of a tick agree even if something in between kills her.
    const bool isAlive = !run.units.getPlayer()->isDead();
    if (isAlive)
        run.speed.updateScale();
    run.score.updateUIStatus();
    if (run.flight.isFlying())
        run.flight.destroyPassedEnemies();
    run.enemies.makeAllUnitsMove();
    run.units.runDamageEffects();
    run.units.checkDeadObjects();
    run.items.removePassedItems();
    run.attacks.retireAttacks();
    // The spawn density is asked for after dead units have been checked, not before, so it
    // reflects the units as this tick leaves them.
    m_stage->progressStage(dt, run.units.getSpawnDensity());
    if (isAlive)
        run.speed.updateTarget();
    run.hazard.warnIfZoneBegins();
    run.zones.warnOfLongJump();
    run.story.checkZoneEnd();
    run.zones.raiseGrowth();
    run.camera.zoomOutForSpeed(dt);
    run.score.counters().measureStretchWithoutKill(ourBossPosition());
    run.rescues.regenerateEmergencyJump();
    run.overtaking.checkRanking();
}

// The backdrop's pieces are recycled in any state, while new track is not generated during Reset.
void RunnersScene::updateMap() {
    m_systems->backdrop.recyclePieces();
    if (m_state != RunState::Reset)
        m_systems->generator.updateMap();
}

// The unit is dereferenced at once, so it must not be null.
void RunnersScene::setCoinPattern(OVCharacter* unit, bool killed) {
    m_systems->coins.setCoinPattern(*unit, killed);
}

void RunnersScene::loadRandomMapTileSet(bool first) {
    m_systems->generator.loadRandomMapTileSet(first);
}

// Input and pauses.

void RunnersScene::setTouchEnabled(bool enabled) {
    OVLayerScene::setTouchEnabled(enabled);
    // Can be reached before initWithStageLogic has created the HUD.
    if (m_hud)
        m_hud->setIsAllEnabled(enabled);
}

bool RunnersScene::onTouchBegan(const engine::Touch& touch) {
    m_systems->controls.press(touch.location);
    return true;
}

void RunnersScene::onTouchEnded(const engine::Touch& touch) {
    m_systems->controls.release(touch.location);
}

void RunnersScene::keyBackClicked() {
    OVLayerScene::keyBackClicked();
    optionsClicked();
}

// Entering again restores whichever state the run was in, so a paused run does not start moving by
// itself. False marks the call as not made by the user.
void RunnersScene::onEnter() {
    OVLayerScene::onEnter();
    if (m_systems->pause.isPaused())
        pause(false);
    else
        resume(false);
}

void RunnersScene::pause(bool byUser) {
    m_systems->pause.pause(byUser);
}

void RunnersScene::resume(bool byUser) {
    m_systems->pause.resume(byUser);
}

StageSceneOptionLayer* RunnersScene::showOptions(std::function<void(engine::Object*)> onChoice) {
    return m_systems->pause.showOptions(std::move(onChoice));
}

void RunnersScene::optionsClicked() {
    using Choice = StageSceneOptionLayer::Choice;
    showOptions([this](engine::Object* result) {
        const Choice choice = StageSceneOptionLayer::choiceOf(result);
        // A restart is also a way of giving up: the replay is requested first, then the run ends
        // like any other. Resume needs nothing here.
        if (choice == Choice::Restart)
            m_systems->gameOver.requestReplay();
        if (choice != Choice::Resume)
            giveUp();
    });
}

// Outside Running she cannot be killed yet, so the wish is kept in m_diesAtStart and startGame
// carries it out. resetParameters clears it for the next run.
void RunnersScene::giveUp() {
    setInputEnabled(false);
    // A flight is ended before she is made to die, so that the death does not happen in the middle
    // of it.
    if (m_systems->flight.isFlying())
        m_systems->flight.endHyperFlight();
    if (m_state == RunState::Running)
        m_systems->life.makeOurBossDied(true, OVCharacter::Motion::FallFront);
    else
        m_diesAtStart = true;
}

void RunnersScene::enterBackground() {
    // Checks for open options first, or leaving the app twice would put a second box over the
    // first.
    if (m_state == RunState::Running && !m_systems->pause.isOptionsOpen())
        optionsClicked();
}

// Music.

void RunnersScene::enterForeground() {
    if (isUnderWay())
        loadMusicFight();
    else
        loadMusicStageCleared();
}

void RunnersScene::loadMusicFight() {
    playMusic(m_stage->getMusicIndex());
}

void RunnersScene::loadMusicStageCleared() {
    playMusic(ov::config().intForKey("Infinite Stage.musicIndexCleared"));
}

void RunnersScene::playMusic(int index) {
    m_systems->pickups.checkMusicOn();
    // An index below 1 starts no new music.
    if (index >= 1)
        ov::OVAudio::sharedAudio()->playMusicAtIndex(index, true);
}

// Ending.

void RunnersScene::checkChallenges(bool isTutorial) const {
    ChallengeManager::sharedChallengeManager()->checkWithRunnersScene(
        {m_systems->score.counters(), isTutorial, factory().lastDeathReason, getCurrentTotalScore()});
}

// Reuses the scene, its HUD and its player; the stop leaves the state at Reset and
// startRunnersScene takes it on from there.
void RunnersScene::restartRunnersScene() {
    stopRunnersScene(true);
    startRunnersScene(true);
}

void RunnersScene::stopRunnersScene(bool restart) {
    m_state = RunState::Stopped;
    setInputEnabled(false);
    if (restart)
        resetRunnersScene();
    else if (userData().getIsGuestMode())
        engine::Director::instance().replaceScene(StartScene::scene(false));
    else
        m_systems->gameOver.goHome(0);
}

void RunnersScene::resetRunnersScene() {
    RunSystems& run = *m_systems;
    // Drops delayed calls that are still waiting, such as the one that hides the blessing's wing
    // icon; they would otherwise reach into the next run.
    stopAllActions();
    run.units.characterDisappeared(*run.units.getPlayer());
    run.story.dismissCharacters();
    run.world.rewind();
    run.backdrop.clearFgMap();
    run.backdrop.clearBgMap();

    // The stage is put back before its tiles and backdrop are loaded again below. A guest's map
    // index is left as it is.
    if (!userData().getIsGuestMode())
        m_stage->resetMapIndex(-1);
    m_stage->resetStageLogic();
    run.track.loadMapTile();
    run.backdrop.loadMap();

    run.attacks.clearAttacks();
    run.units.clearEnemies(true, true);
    run.items.clearInGameItems();
    // Waits until attacks, enemies and items are gone, so that what they used counts as unused.
    // Frames go before textures because a cached frame keeps its texture in use.
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();

    m_hud->setVisible(false);
    m_hud->resetBattleUILayer();
    factory().finishAllItemEffectAction();
    run.speedLines.stop();
    run.world.resetShade();
    resetParameters();
}

void RunnersScene::resetParameters() {
    m_state = RunState::Reset;
    m_diesAtStart = false;
    RunSystems& run = *m_systems;
    // Calls reset() on the systems from left to right in the order listed. A new system with state
    // of its own has to be added to the list, or it carries that state into the next run.
    const auto resetAll = [](auto&... systems) { (systems.reset(), ...); };
    resetAll(run.speed, run.camera, run.zones, run.units, run.life, run.flight, run.rescues, run.bonuses, run.hazard,
             run.powers, run.coins, run.pickups, run.score, run.overtaking, run.gameOver);
    run.jumps.ourBossResetJumpCount();
}

void RunnersScene::clearResource() {
    // The exchange lets the clearing happen once, although both the next scene's init and this
    // scene's destructor may ask for it.
    if (!std::exchange(m_holdsResources, false))
        return;
    RunSystems& run = *m_systems;
    // The scheduled calls stop first, since they use the player and the units that are cleared
    // below.
    unscheduleAll();
    stopAllActions();
    run.attacks.clearAttacks();
    run.units.clearEnemies(false, true);
    run.items.clearInGameItems();
    run.units.clearOurUnits();
    factory().finishAllItemEffectAction();
    factory().clear();
    AttackSpriteManager::sharedAttackSpriteManager()->clear();
    run.backdrop.clearFgMap();
    run.backdrop.clearBgMap();
    run.track.clearTileMap();
    run.world.clear();
    engine::Audio::instance().stopAllEffects();
}

// What the stage model, the actors and the heads-up layer ask.

void RunnersScene::addMinion(const MinionAppearance& appearance) {
    m_systems->units.addMinion(appearance);
}

void RunnersScene::resetValueForSubstage() {
    m_systems->units.beginSubstage();
    m_systems->zones.beginSubstage();
}

// Her x in the world, not on the screen. The stretch without a kill and the distance in the
// substage are both measured from it.
float RunnersScene::ourBossPosition() {
    return m_systems->units.worldPositionOf(*m_systems->units.getPlayer()).x;
}

float RunnersScene::ourBossDistanceInSubstage() {
    return m_systems->zones.distanceInSubstage(ourBossPosition());
}

int RunnersScene::getGoldEarned() {
    // Read from the player's data, where applyAtStartOfPlay has added the skin's initial gold, so
    // the figure includes it.
    return userData().getBasicStat(BasicStat::Gold);
}

int RunnersScene::getNEnemyKilledTotal() {
    return m_systems->units.getNEnemyKilledTotal();
}

int RunnersScene::getNEnemyKilledSubStage() {
    return m_systems->units.getNEnemyKilledSubStage();
}

bool RunnersScene::hasLiveUniqueEnemy() {
    return m_systems->units.hasLiveUniqueEnemy();
}

bool RunnersScene::isNoMoreUniqueEnemy() {
    return m_systems->units.isNoMoreUniqueEnemy();
}

engine::Node* RunnersScene::getForegroundNode() const {
    return m_systems->world.getForegroundNode();
}

engine::Node* RunnersScene::getBackgroundNode() const {
    return m_systems->world.getBackgroundNode();
}

void RunnersScene::attackToEnemyStarted(OVCharacter* attacker, OVAttack* attack) {
    // Both pointers are dereferenced here and must not be null.
    m_systems->attacks.attackToEnemyStarted(*attacker, *attack);
}

int RunnersScene::getCurrentTotalScore() const {
    return m_systems->score.getCurrentTotalScore();
}

float RunnersScene::getCurrentSpeed() const {
    return m_systems->speed.getCurrent();
}
