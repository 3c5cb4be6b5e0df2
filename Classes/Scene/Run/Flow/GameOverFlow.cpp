/*
 * Leads from the end of a run to the next scene as a chain in which each step starts the next, by
 * a timer, a server reply or the closing of a dialog. The result is recorded once, posted with
 * retries, shown, followed by a rise in the ranking if there is one, and closed by a replay or the
 * way home. Guests go straight from recording to the result and from there to the end. The state
 * carried between the steps is the replay request, the number of retries, the hammers and the
 * vehicle's progress; reset clears it for a new run.
 */
#include "Scene/Run/Flow/GameOverFlow.h"

#include "Base/App/Formulas.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/ServerReply.h"
#include "Layer/Result/StageSceneGameResultLayer.h"
#include "Layer/Result/StageSceneRankingChangeLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Run/RunSystems.h"

using ov::ResultCode;

namespace {

constexpr float kMourningSeconds = 1;
constexpr int kMostRetries = 10;
constexpr float kRetrySeconds = 0.1f;
constexpr float kHomeFadeSeconds = 0.25f;

constexpr int kMetresPerVehicleExp = 10;
constexpr int kLastLearningVehicleLevel = 14;

ov::OVNetwork& network() {
    return *ov::OVNetwork::sharedNetwork();
}

RankingManager& ranking() {
    return *RankingManager::sharedRankingManager();
}

} // namespace

void GameOverFlow::gameLose() {
    m_run.scene.setState(RunState::Stopped);
    m_run.scene.setInputEnabled(false);
    // The world stands still without input for a second before anything is recorded.
    after(kMourningSeconds, [this] { gameLoseRecordResult(); });
}

void GameOverFlow::gameLoseRecordResult() {
    m_state.hammers = userData().hammerNumber();
    m_run.score.settleRun();
    // Training belongs here and not in the sending step: that step may run many times for one run,
    // and each pass would add the experience again.
    m_state.vehicle = trainVehicle();
    m_run.scene.checkChallenges(false);
    gameLoseSendResult();
}

int GameOverFlow::getVehicleExpEarned() const {
    const int metres = userData().getBasicStat(BasicStat::Distance, !player().isRiding());
    // The division drops the remainder before the doubling: 1239 metres give 123, and 246 for the
    // third team, not 247.
    return metres / kMetresPerVehicleExp * (player().getTeam() == Team::Third ? 2 : 1);
}

std::optional<VehicleProgress> GameOverFlow::trainVehicle() const {
    VehicleStats& vehicle = player().vehicle;
    const int slot = vehicle.index;
    // A negative slot means that there is no vehicle, and the result then has no progress to show.
    if (slot < 0)
        return std::nullopt;
    // Holds the level from before this run; a level gained below does not change it.
    VehicleProgress progress{.type = userData().getVehicleType(slot), .level = vehicle.level};
    // From level 15 on nothing more is learned, and the progress carries the level without any
    // experience filled in.
    if (vehicle.level > kLastLearningVehicleLevel)
        return progress;

    progress.expBefore = userData().getVehicleExp(slot);
    userData().addVehicleExp(slot, getVehicleExpEarned());
    progress.expAfter = userData().getVehicleExp(slot);
    // If a level needs 100 and the experience goes from 80 to 130, the level rises by one and 30
    // is stored, while the progress keeps 130 so that the whole gain can be shown. A run raises
    // the level once at most. The vehicle in play and the saved data are raised together to stay
    // in step.
    if (const int needed = app::maxVehicleExp(vehicle.level); progress.expAfter >= needed) {
        ++vehicle.level;
        userData().addVehicleLevel(slot, 1);
        userData().setVehicleExp(slot, progress.expAfter - needed);
    }
    return progress;
}

void GameOverFlow::gameLoseSendResult() {
    const UserData& data = userData();
    if (data.getIsGuestMode()) {
        gameLoseShowStat();
        return;
    }
    showSpinner();
    // The amounts are read afresh on each attempt, so the run's statistics must stay untouched
    // until the post has succeeded.
    network().finishStage({.score = data.getBasicStat(BasicStat::FinalScore),
                           .vehicleExpAmount = getVehicleExpEarned(),
                           .goldAmount = data.getBasicStat(BasicStat::Gold),
                           .gemAmount = data.getBasicStat(BasicStat::Gems),
                           .goddessBlessAmount = data.getItemUseStat(ItemUseStat::GoddessBless),
                           .maxComboItemAmount = data.getItemUseStat(ItemUseStat::MaxCombo),
                           .phoenixProtectAmount = data.getItemUseStat(ItemUseStat::PhoenixProtect),
                           .emergencyEjectionAmount = data.getItemUseStat(ItemUseStat::EmergencyEjection),
                           .emergencyJumpAmount = data.getItemUseStat(ItemUseStat::EmergencyJump)},
                          &m_run.scene, [this](ResultCode code) { onResultPosted(code); });
}

void GameOverFlow::onResultPosted(ResultCode code) {
    const auto sendAgain = [this] { after(kRetrySeconds, [this] { gameLoseSendResult(); }); };
    // A failed post is repeated ten times at intervals of a tenth of a second, eleven posts in
    // all, before the player is asked. A missing login is not repeated, since sending again would
    // not cure it.
    if (code != ResultCode::Ok && code != ResultCode::LoginRequired && m_state.retries < kMostRetries) {
        ++m_state.retries;
        sendAgain();
        return;
    }
    // Starts the count over, so that a retry chosen by the player gets ten automatic ones of its
    // own.
    m_state.retries = 0;
    hideSpinner();
    if (code == ResultCode::LoginRequired) {
        alertAndReturnToStart("message.loginRequired");
    } else if (code != ResultCode::Ok) {
        offerRetry(sendAgain);
    } else {
        const int score = userData().getBasicStat(BasicStat::FinalScore);
        network().setSkardeScore(score);
        // The stored record is still the old one here; it is raised only after the result dialog,
        // which shows it as the previous best.
        if (ranking().getRecord() < score)
            network().getGlobalBestScore(&m_run.scene, {}, true);
        gameLoseShowStat();
    }
}

void GameOverFlow::gameLoseShowStat() {
    engine::log("gameLoseShowStat");
    auto* dialog = StageSceneGameResultLayer::create({.hammersLeft = m_state.hammers,
                                                      .gold = userData().getBasicStat(BasicStat::Gold),
                                                      .previousBest = ranking().getRecord(),
                                                      .score = userData().getBasicStat(BasicStat::UnitScore),
                                                      .challengeScore = m_run.score.getChallengeBonus(),
                                                      .distanceScore = m_run.score.getDistanceScore(),
                                                      .vehicleBonus = m_run.score.getVehicleScoreBonus(),
                                                      .vehicle = m_state.vehicle});
    dialog->setRankingArray(ranking().getRankingArray());
    // The ranking step is skipped for guests, so their score never becomes the record.
    dialog->show([this] { userData().getIsGuestMode() ? gameLoseDone() : gameLoseShowRankingChange(); });
}

void GameOverFlow::gameLoseShowRankingChange() {
    ranking().setRecord(userData().getBasicStat(BasicStat::FinalScore));
    const RankingUserData* me = ranking().getMe();
    const int from = ranking().getIndexOfMe();
    int to = 0;
    // Walks down from the top past everyone with at least her score, so a tie leaves the other
    // ahead. With 900, 700 and 500 above her and a score of 600, she moves from index 3 to 2.
    // Stopping at `from` keeps the walk off her own row.
    while (me && to < from && ranking().getUserOfIndex(to)->score >= me->score)
        ++to;
    // Without an entry of her own, or without a rise, there is nothing to show.
    if (!me || to == from) {
        gameLoseDone();
        return;
    }

    // Run after the layer has been shown, because `from` and `to` refer to the order before the
    // move.
    const auto moveUp = [this, from, to] {
        ranking().moveUserToIndex(from, to);
        ranking().setIndexOfMe(to);
        gameLoseDone();
    };
    // Passing friends who have not run this week is nothing to show.
    if (ranking().getUserOfIndex(to)->score < 1)
        moveUp();
    else
        StageSceneRankingChangeLayer::create(ranking().getRankingArray(), from, to, m_run.overtaking.isUnranked())
            ->show(moveUp);
}

void GameOverFlow::gameLoseDone() {
    const bool isGuest = userData().getIsGuestMode();
    // A guest's wish to replay is ignored here; guests leave through stopRunnersScene below.
    if (m_state.isReplayRequested && !isGuest) {
        replay();
        return;
    }
    if (isGuest) {
        m_run.scene.stopRunnersScene(false);
    } else {
        m_run.scene.stopAllActions();
        goHome(kHomeFadeSeconds);
    }
    m_run.scene.loadMusicStageCleared();
}

void GameOverFlow::replay() const {
    showSpinner();
    // The next run starts only once the server has agreed; any other answer leads back to the
    // start with a message.
    network().startStage(&m_run.scene, [this](ResultCode code) {
        hideSpinner();
        if (code == ResultCode::Ok) {
            ov::OVAudio::sharedAudio()->stopMusic();
            m_run.scene.restartRunnersScene();
        } else {
            // A refusal is reported as a lack of hammers, and any failure without a case of its
            // own as a lost connection.
            alertAndReturnToStart(code == ResultCode::Refused         ? "lang.RunnersScene.gameLoseDone.notEnoughHammer"
                                  : code == ResultCode::LoginRequired ? "message.loginRequired"
                                                                      : "message.disconnect");
        }
    });
}

void GameOverFlow::goHome(float fadeSeconds) const {
    m_run.scene.clearResource();
    const bool isGiftWaiting = ChallengeManager::sharedChallengeManager()->getNDoneChallenge() > 0;
    // The saved choice and the argument for the home scene must agree: with a gift waiting both
    // are false. Without one the saved choice is left alone.
    if (isGiftWaiting)
        userData().setIsHomeLastRanking(false);
    engine::Director::instance().replaceScene(HomeScene::scene(!isGiftWaiting), fadeSeconds);
}
