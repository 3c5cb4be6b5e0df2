/*
 * Runs the shop page, where purchases show at once and the server confirms them later. `onButton`
 * receives the taps, `buy` puts wares into `m_batch`, and `onBatchSettled` hears the result. A
 * fight or a map announcement that depends on the server waits in `m_isFightPending` or
 * `m_mapOpenedAtLevel` until then.
 */
#include "Layer/Shop/StageSceneShopLayer.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/MinionManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Review.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Layer/Shop/PlayTip.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "Scene/HomeScene.h"
#include "Stage/MapOpening.h"
#include "Stage/StageLogic.h"

#include <utility>

namespace {

constexpr TextStyle kAmountStyle{Font::Bold, 12, {30, 112, 181}};
constexpr engine::Point kGoldNudge{-40, 0};
constexpr engine::Point kGemNudge{-25, 0};
constexpr float kCurrencyRefreshSeconds = 1;
constexpr float kTipDelaySeconds = 0.1f;
// Eleven minutes, measured against the elapsed seconds in the statistics.
constexpr float kSecondsRunBeforeReview = 660;

/// Once for each launch is enough.
bool wasGoddessBlessExplained = false;

int mapCount() {
    return ov::config().countForKey("Map");
}

// Maps count from 0, so with three of them level `2 * kLevelsPerMap` opens map 2, while `3 *
// kLevelsPerMap` opens nothing.
bool opensMap(int level) {
    return level % kLevelsPerMap == 0 && level / kLevelsPerMap < mapCount();
}

bool isReviewDue() {
    const float secondsRun =
        StatisticsManager::sharedStatisticsManager()->getGroupValue(true, BasicStat::ElapsedSeconds);
    return UserData::sharedUserData()->getReviewStatus() == UserDataReviewStatus::NotAsked &&
           secondsRun >= kSecondsRunBeforeReview;
}

} // namespace

bool StageSceneShopLayer::init() {
    if (!initWithName("shop"))
        return false;
    addSprite("shop.background");
    m_gold = addLabel("gold.value", "", kAmountStyle, {.at = positionOf("gold.value") + kGoldNudge});
    m_gems = addLabel("gem.value", "", kAmountStyle, {.at = positionOf("gem.value") + kGemNudge});
    // The shelves and the card must exist before `onPlayerChanged` below, which fills them.
    m_shelves.emplace(*this, *this);
    m_card.emplace(*this, *this);
    addFrame({.firstPanelTag = Tag::FirstOfPanel,
              .fightTags = {Tag::Fight, Tag::Hammer, Tag::PressedHammer, Tag::HammerCount, Tag::HammerTimer,
                            Tag::BuyHammer, Tag::FirstDifficulty}});
    addButton("home", Tag::Home);

    onPlayerChanged();
    // Read again each second, so that changes made outside this page show up without a call to it.
    schedule("updateCurrencyStatus", kCurrencyRefreshSeconds, [this](float) { updateCurrencyStatus(); });
    // Off until `checkAndShowTip` has run, so that no tap gets in ahead of a tip or the review
    // question.
    setInputEnabled(false);
    runAfter(kTipDelaySeconds, [this] { checkAndShowTip(); });
    return true;
}

void StageSceneShopLayer::updateComponents() {
    m_shelves->update();
    m_card->show(m_shelves->getSelection());
}

void StageSceneShopLayer::updateCurrencyStatus() {
    m_gold->setString(std::to_string(UserData::sharedUserData()->gold()));
    m_gems->setString(std::to_string(UserData::sharedUserData()->gemNumber()));
    updateHammerStatus();
}

void StageSceneShopLayer::onPlayerChanged() {
    updateComponents();
    updateCurrencyStatus();
}

// The review question goes first. It leaves the death reason untouched, so the tip for that run
// can still come on a later visit.
void StageSceneShopLayer::checkAndShowTip() {
    if (isReviewDue())
        return askForReview("message.review", this, [this] { updateMailMessageNumber(true); });
    if (UserData::sharedUserData()->getIsTipOn()) {
        DeathReason& reason = MinionManager::sharedMinionManager()->lastDeathReason;
        // Taking the reason out gives each run one chance of a tip, even if `choose` returns none.
        // Opening the shop again does not repeat it.
        if (const std::optional<PlayTip> tip = PlayTip::choose(std::exchange(reason, DeathReason::None)))
            return tip->show();
    }
    setInputEnabled(true);
}

void StageSceneShopLayer::keyBackClicked() {
    pressButton(Tag::Home);
}

void StageSceneShopLayer::onExit() {
    StageScenePage::onExit();
    // The timer of a waiting batch is an action of this layer, so what is left has to go out now.
    m_batch.sendOnLeaving();
}

Screen::Input StageSceneShopLayer::onButton(int tag, engine::MenuItem*) {
    // Wares use their own numbers as button tags, so they are sorted out before the tag is read as
    // a `ShopTag`.
    if (const Ware ware{tag}; ware == Ware::Upgrade || findConsumable(ware)) {
        m_shelves->select(ware);
        updateComponents();
        return Input::Resume;
    }
    switch (static_cast<Tag>(tag)) {
    case Tag::Buy: return buy();
    case Tag::PreviousMap: turnMap(-1); return Input::Resume;
    case Tag::NextMap: turnMap(1); return Input::Resume;
    case Tag::GemGold:
        CurrencyLayer::create(CurrencyLayerType::Gem)->show([this] {
            updateMailMessageNumber(true);
            onPlayerChanged();
        });
        return Input::Hold;
    case Tag::Home: replaceWith(StageSceneHomeLayer::create()); return Input::Hold;
    case Tag::Fight: fightWhenPaid(); return Input::Hold;
    default: return onPanelButton(tag);
    }
}

Screen::Input StageSceneShopLayer::buy() {
    UserData* userData = UserData::sharedUserData();
    const Ware ware = m_shelves->getSelection();
    const std::optional<int> price = priceOf(ware);
    if (!price)
        return Input::Resume;
    // While a batch is pending, the gold shown is provisional. With 500 gold, 400 of it spent in
    // the batch, a ware for 200 seems too dear, yet a refusal would bring the 400 back. The batch
    // is therefore settled first, and the player has to tap again.
    if (userData->gold() < *price || !m_batch.accepts(ware)) {
        if (m_batch.isPending()) {
            m_batch.deferredBuy();
            return Input::Resume;
        }
        StageSceneBuyAlertLayer::create(CurrencyLayerType::Gold)->show([this] { onPlayerChanged(); });
        return Input::Hold;
    }

    m_batch.add(ware, *price);
    onPlayerChanged();
    if (ware == Ware::Upgrade) {
        updateCharacter();
        // A new map skips the usual wait, but its announcement is held until the server has
        // confirmed the level.
        if (opensMap(userData->level())) {
            m_mapOpenedAtLevel = userData->level();
            m_batch.deferredBuy();
        }
    } else if (ware == Ware::MapSelect) {
        userData->setSelectedMapIndex(StageLogic::sharedStageLogic()->getMapIndex());
    } else if (ware == Ware::GoddessBless && !std::exchange(wasGoddessBlessExplained, true)) {
        explainGoddessBless();
        return Input::Hold;
    }
    return Input::Resume;
}

void StageSceneShopLayer::explainGoddessBless() {
    const auto effect = [](const char* name) {
        return ov::text(ov::KeyPath("lang.BattleUILayer.showStoreItemEffect.goddessBlessEffectType%s", name));
    };
    const std::string message =
        fmt::format("购买成功，出发时可随机获得5种效果其中之一: 1. {}, 2. {}, 3. {}, 4. {}, 5. {}", effect("Gem"),
                    effect("Item"), effect("LongCoin"), effect("HyperFlight"), effect("ComboMiss"));
    AlertLayer::create(AlertType::Ok, message, "goddessBless")->show();
}

void StageSceneShopLayer::turnMap(int step) {
    // Adding `mapCount()` keeps the sum from going negative. With five maps, a step back from 0
    // gives (0 + 5 - 1) % 5 = 4, and a step on from 4 gives 0.
    const int map = (StageLogic::sharedStageLogic()->getMapIndex() + mapCount() + step) % mapCount();
    UserData::sharedUserData()->setSelectedMapIndex(map);
    HomeScene::changeMap(map);
    updateComponents();
}

void StageSceneShopLayer::fightWhenPaid() {
    if (!m_batch.isPending())
        return fight();
    // Set before the call. If a request is already under way, `deferredBuy` does nothing and this
    // flag alone waits for its reply.
    m_isFightPending = true;
    m_batch.deferredBuy();
}

// The batch may have been taken back, so the gold, the stock and the character are all shown
// afresh, whatever the result.
void StageSceneShopLayer::onBatchSettled(bool isConfirmed) {
    onPlayerChanged();
    updateCharacter();
    // A fight that an alert has interrupted is forgotten: it must not start later, unasked.
    const bool wasFightPending = std::exchange(m_isFightPending, false);
    // Cleared after a refusal too, or a later batch would announce a map whose level was taken
    // back.
    const std::optional<int> mapLevel = std::exchange(m_mapOpenedAtLevel, std::nullopt);
    if (isConfirmed && mapLevel)
        announceMap(*mapLevel);
    else if (isConfirmed && wasFightPending)
        fight();
}
