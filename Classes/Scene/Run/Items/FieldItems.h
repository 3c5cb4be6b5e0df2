#pragma once

#include "OVClasses/InGameItem.h"
#include "Scene/Run/RunSystem.h"
#include "Stage/StageCondition.h"

/// The items that lie on the field: placing them, the pull of a magnet, the player's touch, and clearing them away.
/// What an item does once it is taken is the business of ItemPowers.
class FieldItems : public RunSystem {
public:
    using Items = std::vector<engine::Ref<InGameItem>>;

    using RunSystem::RunSystem;

    const Items& getItems() const { return m_items; }

    // Each gives null for an unknown type.
    InGameItem* place(InGameItemType type, engine::Point position);
    /// It cannot be collected on the way.
    InGameItem* toss(InGameItemType type, engine::Point from, engine::Point to, float speedFactor);
    /// Tosses it at the run's speed. A present carries the photo of the account.
    InGameItem* addInGameItem(InGameItemType type, engine::Point from, engine::Point to,
                              std::string_view pictureId = {});

    void checkItemPosition(float dt);
    void collectTouchedItems();

    void removeInGameItem(InGameItem& item);
    /// Those whose x compares so with the given one.
    void clearInGameItems(ComparisonType comparison, float x);
    void clearInGameItems();
    void removePassedItems();

private:
    engine::Rect getPlayerReach() const;
    void collect(InGameItem& item);
    void attachPhoto(InGameItem& item, std::string_view accountId) const;

    Items m_items;
    bool m_isAnyPulled = false;
};
