#pragma once

#include "OVClasses/InGameItem.h"
#include "OVClasses/RecyclingRing.h"
#include "engine/render/SpriteBatch.h"

/// The pools of the run's items, one for each type, and the one batch that draws them all.
class InGameItemManager {
public:
    static InGameItemManager* sharedInGameItemManager();

    /// An item that is in the batch and ready to collect; it goes back to its pool by leaving its parent. Null for an
    /// unknown type.
    InGameItem* getInGameItem(InGameItemType type);
    bool isSlotItem(InGameItemType type) const;
    int getPoolSize(InGameItemType type) const;

    /// Takes back every item that is out. In a run the batch goes into the scrolling world.
    void setParent(engine::Node* parent);

    /// An endless spin about the upright axis, for an item without frames of its own.
    static engine::Action* createSpinAction();

private:
    struct Pool {
        engine::Ref<InGameItem> model; ///< What the others are copies of; null when its picture is missing.
        RecyclingRing<engine::Ref<InGameItem>> ring;
    };

    InGameItemManager();
    bool hasPool(InGameItemType type) const;

    std::vector<Pool> m_pools;
    engine::Ref<engine::SpriteBatch> m_batch;
};
