/*
 * Shows the current quest and feeds the run's figures to the quest manager. When the manager
 * answers a change with true, showProgress rewrites the status text and lets checkQuestDone look
 * for completion, which swaps the two panels and plays the prince. Both ways of starting a quest
 * end in showNewQuest, which clears what a celebration left behind before it shows the new texts.
 */
#include "BattleUI/HudQuestPanel.h"

#include "DataManager/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace act = engine::act;

namespace {

constexpr float kDescriptionFontSize = 12;
constexpr int kKickPrinceZOrder = 2;

engine::Sprite* addPanel(const HudCanvas& canvas, std::string_view element) {
    const ov::OVLayer& section = canvas.layer();
    return canvas.addPanel(section.getCStringForKey("%s.image", element),
                           section.getPointForKey("%s.position", element));
}

} // namespace

HudQuestPanel::HudQuestPanel(const HudCanvas& canvas)
    : m_runningPanel(addPanel(canvas, "Quest.bg-ing")), m_completePanel(addPanel(canvas, "Quest.bg-complete")),
      m_kickPrince(canvas.addSprite("kickPrince", kKickPrinceZOrder)),
      m_description(canvas.addText("Quest.text.desc", kDescriptionFontSize, hud_depth::kQuestText)),
      m_status(canvas.addNumber("Quest.text.status")) {
    m_status->setColor(HudCanvas::kTextColor);
    reset();
}

void HudQuestPanel::reset() {
    m_isCounting = true;
    m_questCount = 0;
    m_quests.createRandomQuest(0, 0, UserData::sharedUserData()->getDifficultyMode(), -1, 0, false);
    showNewQuest();
}

void HudQuestPanel::createNewQuest(DifficultyMode mode, int startMetres, int rankingCount, bool forceEnemy, int score,
                                   int combo) {
    // Raised before use: reset hands out number 0, so the first quest made here gets 1, the next
    // 2.
    m_quests.createRandomQuest(++m_questCount, static_cast<float>(score), mode, rankingCount, combo, forceEnemy);
    // These two follow the creation, because they apply to the new quest, and precede
    // showNewQuest, which reads the status text from the manager.
    m_quests.setStartingValue(InGameQuestType::Distance, startMetres);
    m_quests.setQuestValue(InGameQuestType::Combo, combo);
    showNewQuest();
}

void HudQuestPanel::setValue(InGameQuestType type, int value) {
    if (m_isCounting && m_quests.setQuestValue(type, value))
        showProgress();
}

void HudQuestPanel::addValue(InGameQuestType type, int amount) {
    if (m_isCounting && m_quests.addQuestValue(type, amount))
        showProgress();
}

void HudQuestPanel::resetValue(InGameQuestType type) {
    // Not held back by m_isCounting, so a reset still gets through after stopCounting.
    if (m_quests.resetQuestValue(type))
        showProgress();
}

void HudQuestPanel::checkQuestDone() {
    // Celebrated once, however often the run asks.
    if (!m_quests.isCompleted() || m_completePanel->isVisible())
        return;
    // This panel's visibility is also the flag that the guard above reads; showNewQuest hides it
    // and so allows the next celebration.
    m_completePanel->setVisible(true);
    m_runningPanel->setVisible(false);
    m_description->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1)})));

    const engine::Size window = engine::winSize();
    // The last run of the sequence below ended faded out and stretched, so scale and opacity are
    // restored before it plays again.
    m_kickPrince->setScale(1);
    m_kickPrince->setOpacity(255);
    m_kickPrince->setPosition({window.width / 2, window.height + m_kickPrince->getContentSize().height / 2});
    m_kickPrince->runAction(
        act::sequence({act::moveTo(0.2f, window.center()), act::moveTo(0.1f, window.center() + engine::Point(0, 30)),
                       act::scaleTo(0.2f, 1.2f), act::scaleTo(0.1f, 1), act::scaleTo(0.2f, 1.2f), act::delay(0.3f),
                       act::parallel({act::fadeOut(0.1f), act::scaleTo(0.1f, 1.5f, 0.3f)})}));
}

void HudQuestPanel::showNewQuest() {
    stopAndClear(m_kickPrince);
    m_runningPanel->setVisible(true);
    m_completePanel->setVisible(false);
    m_description->stopAllActions();
    // The pulse may have been stopped anywhere between 1 and 1.1, so the scale is put back by
    // hand.
    m_description->setScale(1);
    m_description->setString(m_quests.questDescString());
    m_status->setString(m_quests.questStatusString());
}

void HudQuestPanel::showProgress() {
    m_status->setString(m_quests.questStatusString());
    checkQuestDone();
}
