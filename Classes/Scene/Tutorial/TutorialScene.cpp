/*
 * Runs the tutorial on the machinery of RunnersScene, with overrides that shorten the opening, lay
 * one type of tile and keep the prince near. Touches and finished attacks are reported to
 * m_script, which decides whether they count and is updated on each running tick. It has to exist
 * before play begins, so initEtcAndRunScene creates it ahead of startRunnersScene. The script's
 * end and the Quit option meet in startTutorialDone, which darkens the screen and leaves through
 * tutorialDone.
 */
#include "Scene/Tutorial/TutorialScene.h"

#include "Base/Network/OVNetwork.h"
#include "BattleUI/StageSceneOptionLayer.h"
#include "Scene/Run/RunSystems.h"
#include "Scene/StoryScene.h"

namespace act = engine::act;
using Lesson = TutorialScript::Lesson;

namespace {

constexpr int kTilesInASet = 24;
constexpr float kTileVariantRate = 0.2f;

constexpr std::uint8_t kPrinceOpacity = 125;
constexpr engine::Point kPrinceThrow{520, 150};
/// He drifts to and fro between these distances ahead of the player, at these shares of her speed.
constexpr float kPrinceNearest = 70;
constexpr float kPrinceFarthest = 250;
constexpr float kPrinceSlowShare = 0.8f;
constexpr float kPrinceFastShare = 1.2f;

constexpr float kFarewellSeconds = 1;
constexpr float kCurtainSeconds = 0.5f;
constexpr float kDarkSeconds = 0.3f;

} // namespace

void TutorialScene::initEtcAndRunScene() {
    initEtc();
    TutorialCaption* caption = TutorialCaption::create();
    getParent()->addChild(caption, getBattleUILayer()->getIntForKey("zOrder"));
    m_script.emplace(*this, *caption, [this] { startTutorialDone(); });
    getBattleUILayer()->createNewQuest(DifficultyMode::Normal, 0, 0, true);

    UserData& data = *UserData::sharedUserData();
    // Counted and saved at the start, so StoryScene treats the tutorial as taught even if the
    // player leaves midway.
    data.addStageTutorialPlayCount(1);
    data.flush();
    startRunnersScene(false);
}

void TutorialScene::loadRandomMapTileSet(bool) {
    const MapTileSetInfo* set = getStageLogic()->getMapTileSetInfo(MapTileSetType::Plain, 0);
    // Index 1 is used below, so a set needs at least two elements; with fewer, no tile is added.
    if (!engine::verify(set && set->elements.size() > 1, "No tile set"))
        return;
    Track& track = systems().track;
    std::optional<engine::Point> next =
        engine::Point(track.getEndX() + (track.getTiles().empty() ? 0 : Track::kSeam), set->pathStartPosition.y);
    // Stops early once appendTile returns no next point.
    for (int i = 0; i < kTilesInASet && next; ++i)
        next = track.appendTile(set->elements[1].type, *next, kTileVariantRate);
}

// The opening is the run's, except that the prince stays.

void TutorialScene::intro0() {
    RunSystems& run = systems();
    OurBoss& player = *run.units.getPlayer();
    setState(RunState::Intro);
    getBattleUILayer()->setMaxCombo(player.skin.maxCombo);
    getBattleUILayer()->setMaxComboExceptItem(player.skin.maxCombo);
    run.controls.setReversed(false);
    player.endRiding();
    MinionManager::sharedMinionManager()->setParentOfCircle(&player);

    run.intro.placeCast();
    OurBoss& prince = run.story.getPrince();
    prince.setOpacity(kPrinceOpacity);
    prince.setShadowVisible(true);
    prince.stopInvincible();
}

void TutorialScene::intro2() {
    systems().intro.startlePrince();
    makePrinceAttacked(systems().story.getPrince());
    intro3();
}

void TutorialScene::intro3() {
    systems().intro.landBlow();
    startGame();
}

void TutorialScene::startGame() {
    RunSystems& run = systems();
    run.intro.clearStage();
    // If startTutorialDone has already run, input has to stay off.
    setInputEnabled(!m_isEnding);
    setState(RunState::Running);
    run.speed.setTarget(run::kReferenceSpeed);
    run.intro.beginPlay();
    m_script->begin();
}

void TutorialScene::makePrinceAttacked(OurBoss& prince) const {
    Hits::flinch(prince);
    prince.body.speed = kPrinceThrow;
    // While this is set, keepPrinceInReach leaves him alone, so the throw is not overridden.
    prince.body.isInAir = true;
    prince.runHitAnimation();
}

// The lessons.

bool TutorialScene::onTouchBegan(const engine::Touch& touch) {
    RunSystems& run = systems();
    if (!run.controls.isOnOptionButton(touch.location) && run.controls.canPlayerAct()) {
        // While captions are told, the touch is used up here and causes no jump or attack.
        if (m_script->isTelling()) {
            m_script->nextTouch();
            return true;
        }
        // Read before RunnersScene handles the touch, so this is the count up to now. With 1 jump
        // made, a touch off the attack button reports Jump and then DoubleJump; with 2, one on it
        // reports Attack and JumpAttack. The script ignores whichever is not the present lesson.
        const int jumps = run.jumps.getJumpCount();
        const bool attacks = run.controls.skillAt(touch.location) == UIButtonType::Attack;
        m_script->report(attacks ? Lesson::Attack : Lesson::Jump);
        if (attacks ? jumps > 1 : jumps == 1)
            m_script->report(attacks ? Lesson::JumpAttack : Lesson::DoubleJump);
    }
    return RunnersScene::onTouchBegan(touch);
}

void TutorialScene::gameLogic(float dt) {
    if (getState() != RunState::Running)
        return;
    RunSystems& run = systems();
    run.speedLines.update();
    run.score.updateUIStatus();
    keepPrinceInReach();
    run.units.runDamageEffects();

    // The opening blow is only for show, and is over long before this lesson.
    if (std::ranges::any_of(run.attacks.getOurAttacks(), [](const OVAttack* attack) {
            return attack->isFinished() && attack->getHitListCount() > 0;
        }))
        m_script->report(Lesson::Hit);
    // Comes after the search above, which needs the finished attacks still in the list.
    run.attacks.retireFinishedAttacks();

    m_script->update();
    run.camera.zoomOutForSpeed(dt);
}

void TutorialScene::keepPrinceInReach() const {
    RunSystems& run = systems();
    OurBoss& prince = run.story.getPrince();
    if (prince.isDead() || prince.isDyingOrKnockedOut() || prince.body.isInAir)
        return;
    const float pace = run.speed.getCurrent();
    const float lead = prince.getPositionX() - run.scene.ourBossPosition();
    const bool isFaster = prince.body.speed.x > pace;
    // Between 70 and 250 he keeps his speed, which prevents a change at every tick. At a pace of
    // 400 he goes at 480 until his lead passes 250, then at 320 until it drops below 70.
    const bool turns = isFaster ? lead > kPrinceFarthest : lead < kPrinceNearest;
    if (turns)
        prince.body.speed.x = pace * (isFaster ? kPrinceSlowShare : kPrinceFastShare);
    if (isFaster == turns)
        prince.runRunAnimation();
    else
        prince.runWalkAnimation();
}

// The end.

void TutorialScene::optionsClicked() {
    using Choice = StageSceneOptionLayer::Choice;
    showOptions([this](engine::Object* result) {
        if (StageSceneOptionLayer::choiceOf(result) == Choice::Quit)
            startTutorialDone();
    })->disableRestart();
}

void TutorialScene::startTutorialDone() {
    // The script and the Quit option can both ask for the end; the second request must not start
    // another countdown.
    if (std::exchange(m_isEnding, true))
        return;
    setInputEnabled(false);
    // The curtain starts to close at 1 s and is shut at 1.5 s; the scene is left at 1.8 s.
    runAfter(kFarewellSeconds, [this] { getScreenCover()->runAction(act::fadeIn(kCurtainSeconds)); });
    runAfter(kFarewellSeconds + kCurtainSeconds + kDarkSeconds, [this] { tutorialDone(); });
}

void TutorialScene::tutorialDone() {
    loadMusicStageCleared();
    checkChallenges(true);
    setState(RunState::Reset);
    MinionManager::sharedMinionManager()->lastDeathReason = DeathReason::None;
    systems().story.getPrince().makeNormalOpacity();
    clearResource();
    ov::OVNetwork::sharedNetwork()->saveChallenges();
    SceneScreen::fadeTo(StoryScene::sceneAfterIntroduction());
}
