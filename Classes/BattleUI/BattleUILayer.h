#pragma once

#include "Base/UI/OVLayer.h"
#include "BattleUI/BattleUIHost.h"
#include "BattleUI/BattleUITypes.h"
#include "DataManager/InGameQuestManager.h"

#include <memory>
#include <optional>

/// The heads-up layer over a run: counters, buttons, item icons, pop-ups, banners, warnings and the quest panel. It
/// decides nothing about the game. It shows what the run tells it, and passes on the figures that quests count.
///
/// This class is the one door to those parts, and holds only the rules that join two of them. Places are in window
/// coordinates unless said otherwise. All that it shows is loaded when it is made, friends' photos aside.
class BattleUILayer : public ov::OVLayer {
public:
    BattleUILayer();
    ~BattleUILayer() override;
    static BattleUILayer* create() { return engine::createAndInit<BattleUILayer>(); }
    bool init();

    void loadConfig() override;
    /// The host must outlive its use of the layer.
    void setRunnersScene(BattleUIHost* host) { m_host = host; }
    /// Back to the start of a run, with a first quest and the buttons of the present character.
    void resetBattleUILayer();

    // Counters. Negative gold and scores are ignored.

    void setDistance(int metres);
    void setGold(int gold);
    void setScore(int score);
    void addScore(int points);

    // The combo.

    int getComboCount() const;
    float getComboXPosition() const;
    void setMaxCombo(int count);
    /// The maximum that the label shows.
    void setMaxComboExceptItem(int count);
    /// What the combo falls back to.
    void setBaseCombo(int count);
    /// Counts one hit.
    void showCombo();
    void resetCombo(bool showMiss);

    // Buttons. They only show; the run takes the touches.

    engine::Rect getButtonRect(UIButtonType type) const;
    bool getButtonEnabled(UIButtonType type) const;
    void setButtonSelected(UIButtonType type, bool selected);
    void setIsAllEnabled(bool enabled);
    void checkControlReverse(bool reversed);
    /// Fades the two skill buttons a little more.
    void setSkillButtonTransparency();

    // Icons of store items, and the protections of the vehicle.

    void setVisibleIcon(ItemIcon icon, bool visible, GoddessBlessEffectType effect = {});
    void setInvisibleIconGoddessBlessWing();
    void resetIcons();
    void initVehicleEffectWithValue(int maximum);
    void setVehicleEffectValue(int value);
    void showVehicleEffectSpot(engine::Point point, int value);
    void removeVehicleEffect();

    // Pop-ups.

    /// The counter rises by the score times the combo once the sparkles have reached it.
    void showScoreSpot(engine::Point point, int score, int combo);
    void showGoldSpot(engine::Point point, int gold);
    void showPresentSpot(engine::Point point, PresentType type, int amount);
    void showHomerunSpot(int metres);
    /// At a point of the run layer. The overlay alone does not count for the quest.
    void showCritical(engine::Point point, bool overlayOnly);

    // Warnings.

    void showLongJump(float seconds);
    void hideLongJump();
    /// Whether the long-jump warning is showing.
    bool isLongJumpWarned() const;
    /// Announces a hazard at a height of the run layer. Each slot is a column further to the right.
    void runWarning(int slot, float height, float delay, float duration);
    void stopWarning();
    void setWarnLine1Visible(int index);
    int getActiveWarningCount() const;

    // Banners.

    /// Announces an overtaken friend. Without a name it only takes the last one's photo away.
    void changeRanking(int rank, std::optional<std::string_view> name = {},
                       std::optional<std::string_view> photoId = {});
    void showMessage(ItemMessage type);
    void showStoreItemEffect(GoddessBlessEffectType effect);

    // The quest.

    void createNewQuest(DifficultyMode mode, int startMetres, int rankingCount, bool forceEnemy);
    void setQuestValue(InGameQuestType type, int value);
    void addQuestValue(InGameQuestType type, int amount);
    /// Works even after counting has stopped.
    void resetQuestValue(InGameQuestType type);
    void stopCountingQuestValue();
    void checkQuestDone();
    bool isQuestCompleted() const;
    InGameQuestType getQuestType() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
    BattleUIHost* m_host = nullptr;
};
