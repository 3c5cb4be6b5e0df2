/*
 * Keeps a model and a ring of copies for each configured type of item, and puts the items in use
 * under one sprite batch. A type's number is its place in the configured list, and the lookups
 * rely on that. Having a parent is what marks an item as taken, so handing one out adds it to the
 * batch, and emptying the batch in setParent frees them all.
 */
#include "DataManager/InGameItemManager.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/Battlefield.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using ov::config;

namespace {

constexpr int kDepth = 5;

// Starting sizes only: getInGameItem also gives the ring a way to make further copies.
int firstPoolSize(InGameItemType type) {
    switch (type) {
    case InGameItemType::Coin: return 300;
    case InGameItemType::Gem: return 60;
    default: return 4;
    }
}

InGameItem* createFirstItem(InGameItemType type) {
    InGameItem* item = InGameItem::create(type);
    if (!item)
        return nullptr;
    item->setAnchorPoint({0.5f, 0});
    item->setRect(config().sizeForKey("inGameItem.items[%d].size", type));
    item->setIsSlotItem(config().boolForKey("inGameItem.items[%d].isSlotItem", type));

    const auto animation = [type](std::string_view postfixKey) {
        return ResourceManager::sharedResourceManager()->createRepeatedAnimActionWithFile(
            InGameItem::frameFormat(type, postfixKey), config().floatForKey("inGameItem.items[%d].frameDelay", type));
    };
    item->setAnimations(animation("postfixForStand"), animation("postfixForMove"));
    return item;
}

} // namespace

InGameItemManager* InGameItemManager::sharedInGameItemManager() {
    // Built at the first call, and the constructor reads the configuration, which must be loaded
    // by then.
    static auto* const manager = new InGameItemManager;
    return manager;
}

InGameItemManager::InGameItemManager() {
    const std::string sheet = config().stdStringForKey("inGameItem.formatter.prefix");
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(sheet, true);
    m_batch = engine::SpriteBatch::create(sheet + ".png");

    for (int i = 0; i < config().countForKey("inGameItem.items"); ++i) {
        const auto type = static_cast<InGameItemType>(i);
        // Added even if the model turns out null, so that later types keep their index. The
        // reference holds only until the next emplace_back, which may move the pools.
        Pool& pool = m_pools.emplace_back();
        pool.model = createFirstItem(type);
        if (pool.model)
            pool.ring.fill(firstPoolSize(type), [&pool] { return InGameItem::create(pool.model); });
    }
}

bool InGameItemManager::hasPool(InGameItemType type) const {
    // A negative type becomes a huge unsigned number, so this one comparison rejects it too.
    const auto index = static_cast<std::size_t>(type);
    return index < m_pools.size() && m_pools[index].model;
}

InGameItem* InGameItemManager::getInGameItem(InGameItemType type) {
    if (!hasPool(type))
        return nullptr;
    Pool& pool = m_pools[static_cast<int>(type)];
    InGameItem* item = pool.ring.take([](const InGameItem* each) { return each->getParent(); },
                                      [&pool] { return InGameItem::create(pool.model); });
    // A recycled item may still be hidden, faded, marked as removed or drawn by a magnet from its
    // last use, so all of that is reset.
    item->setSpriteFrame(pool.model->getSpriteFrame());
    item->setVisible(true);
    item->setOpacity(255);
    item->setIsRemoved(false);
    item->setMagnetSpeed(0);
    m_batch->addChild(item);
    return item;
}

bool InGameItemManager::isSlotItem(InGameItemType type) const {
    return hasPool(type) && m_pools[static_cast<int>(type)].model->isSlotItem();
}

int InGameItemManager::getPoolSize(InGameItemType type) const {
    return hasPool(type) ? m_pools[static_cast<int>(type)].ring.size() : 0;
}

void InGameItemManager::setParent(engine::Node* parent) {
    // The items lose their parent here and are free again; the batch then leaves its old parent
    // before it gets a new one.
    m_batch->removeAllChildren();
    m_batch->removeFromParent();
    Battlefield::backgroundOf(parent)->addChild(m_batch, kDepth);
}

// The width shrinks from 1 to 0.1, jumps to -0.1, which mirrors the picture, and grows to -1; the
// second half goes back the same way. Four quarters of 0.4 seconds make a turn of 1.6 seconds.
engine::Action* InGameItemManager::createSpinAction() {
    const auto quarterTurn = [](float scaleX) { return act::scaleTo(0.4f, scaleX, 1); };
    const auto flip = [](float scaleX) { return act::scaleTo(0, scaleX, 1); };
    return act::repeatForever(act::sequence(
        {quarterTurn(0.1f), flip(-0.1f), quarterTurn(-1), quarterTurn(-0.1f), flip(0.1f), quarterTurn(1)}));
}
