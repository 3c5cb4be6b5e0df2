/*
 * Checks the pools behind short-lived effects and collectable items, and how long item effects
 * stay visible. Objects are taken from a pool, played or moved for a set time, and expected back
 * in a clean state without the pool growing. Item tests need the arena as the manager's parent,
 * which their SetUp() provides before the first item is taken.
 */
#include "ArenaTest.h"

#include "DataManager/InGameItemManager.h"

using engine::Point;

class EffectsTest : public ArenaTest {};

TEST_F(EffectsTest, ARingGrowsAtItsCursorAndKeepsItsTurnOrder) {
    RecyclingRing<int> ring;
    int made = 0;
    const auto make = [&] { return made++; };
    ring.fill(3, make);
    std::vector<int> taken;
    // Filling makes 0, 1 and 2. The first take gives 0; the second finds everything busy, so 3 is
    // made and inserted at the cursor, right after 0. The order is now 0, 3, 1, 2, and the
    // following takes go on with 1 and 2 before they wrap around to 0 and 3.
    for (const bool isBusy : {false, true, false, false, false, false})
        taken.push_back(ring.take([isBusy](int) { return isBusy; }, make));
    EXPECT_THAT(taken, testing::ElementsAre(0, 3, 1, 2, 0, 3));
}

TEST_F(EffectsTest, AOneShotEffectFillsItsTimeAndLeaves) {
    const engine::Ref<PlayAndRemoveObjectInfo> puffs =
        PlayAndRemoveObjectInfo::create("extra-die", "%d.png", 0.02f, {0.5f, 0}, 1, 0.5f, 2);
    engine::Node* layer = m_arena->getBackgroundNode();
    // Empties the layer so that the child counts below are those of the puffs alone.
    layer->removeAllChildren();
    for (int round = 0; round < 2; ++round) {
        // Facing left is a mirrored x scale, so a scale of 2 becomes -2.
        EXPECT_EQ(puffs->playAction({}, layer, 0, ViewSide::Left, 2)->getScaleX(), -2);
        EXPECT_EQ(puffs->playAction({}, layer)->getScaleX(), 1);
        puffs->playAction({}, layer);
        wait(1.4f);
        EXPECT_EQ(layer->getChildren().size(), 3u);
        wait(0.2f);
        EXPECT_TRUE(layer->getChildren().empty());
        // The puffs have left the layer but stay in the pool, so the second round plays the same
        // three.
        EXPECT_EQ(puffs->getObjectCount(), 3);
    }
}

TEST_F(EffectsTest, ItemEffectsLastAsLongAsTheyAreAskedTo) {
    enterPlayer();
    // A duration of -1 means no time limit: Phoenix is still showing after all the waits below and
    // ends only with finishAllItemEffectAction().
    factory().runItemEffectAction(ItemEffect::Phoenix, -1);
    EXPECT_FALSE(factory().isItemEffectShowing(ItemEffect::PickUp));

    factory().runItemEffectAction(ItemEffect::Magnet, 2);
    EXPECT_TRUE(factory().isItemEffectShowing(ItemEffect::PickUp));
    wait(1.5f);
    EXPECT_FALSE(factory().isItemEffectShowing(ItemEffect::PickUp));
    // The first magnet has 0.5 s left here. Its timer must not end the new run, which is still
    // showing 1.9 s later.
    factory().runItemEffectAction(ItemEffect::Magnet, 2);
    wait(1.9f);
    EXPECT_TRUE(factory().isItemEffectShowing(ItemEffect::Magnet));
    wait(0.2f);
    EXPECT_FALSE(factory().isItemEffectShowing(ItemEffect::Magnet));

    EXPECT_TRUE(factory().isItemEffectShowing(ItemEffect::Phoenix));
    factory().finishAllItemEffectAction();
    EXPECT_FALSE(factory().isItemEffectShowing(ItemEffect::Phoenix));
}

class ItemsTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Comes after the base SetUp(), which creates the arena.
        items().setParent(m_arena);
    }

    static InGameItemManager& items() { return *InGameItemManager::sharedInGameItemManager(); }
};

TEST_F(ItemsTest, PoolsGrowOnlyWhenEveryItemIsOutAndHandBackCleanOnes) {
    InGameItem* first = items().getInGameItem(InGameItemType::Coin);
    EXPECT_EQ(first->getParent()->getParent(), m_arena->getBackgroundNode());
    for (int i = 0; i < 300; ++i)
        items().getInGameItem(InGameItemType::Coin);
    // The first coin and 300 more are all out at once, so the pool has had to grow to 301.
    EXPECT_EQ(items().getPoolSize(InGameItemType::Coin), 301);

    first->setIsRemoved(true);
    first->setMagnetSpeed(400);
    first->removeFromParent();
    // All other coins are out, so the one just removed is the only free one. Its removed flag and
    // magnet speed must be cleared before it is handed out again.
    EXPECT_EQ(items().getInGameItem(InGameItemType::Coin), first);
    EXPECT_FALSE(first->isRemoved());
    EXPECT_EQ(first->getMagnetSpeed(), 0);

    // Values outside the enum must be turned away before they are used to look up a pool or slot.
    EXPECT_EQ(items().getInGameItem(static_cast<InGameItemType>(7)), nullptr);
    EXPECT_FALSE(items().isSlotItem(static_cast<InGameItemType>(-1)));
}

TEST_F(ItemsTest, AnItemCannotBeCollectedUntilItLands) {
    // Doubling the speed scale halves the flight to 0.5 s. A scale of 0 is treated as 1, so the
    // item still lands.
    for (const auto& [speedScale, seconds] : {std::pair(1.f, 1.f), std::pair(2.f, 0.5f), std::pair(0.f, 1.f)}) {
        InGameItem* present = items().getInGameItem(InGameItemType::Present);
        engine::Sprite* photo = engine::Sprite::create("user.jpg");
        m_arena->getBackgroundNode()->addChild(photo);
        present->setPicture(photo, {0, 20});
        present->setMoveTo({0, 50}, {600, 50}, speedScale);
        wait(seconds - 0.05f);
        // An item in flight is flagged as removed, which keeps it from being collected; landing
        // clears the flag.
        EXPECT_TRUE(present->isRemoved());
        wait(0.1f);
        EXPECT_FALSE(present->isRemoved());
        EXPECT_NEAR(present->getRect().midX(), 600, 0.01f);
        EXPECT_NEAR(present->getRect().minY(), 50, 0.01f);
        // The picture keeps its offset of (0, 20) from the item, so it lands at 50 + 20 = 70.
        EXPECT_LT(photo->getPosition().distanceTo({600, 70}), 0.01f);
        EXPECT_FLOAT_EQ(photo->getBoundingBox().size.width, 30);
    }
}
