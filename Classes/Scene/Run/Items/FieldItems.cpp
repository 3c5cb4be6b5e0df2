/*
 * Keeps the field's items in one list from placing to removal, and draws the money among them to
 * the player while a magnet works. place enters an item in the list, and toss also gives it a
 * flight. collectTouchedItems gathers what the player's reach covers and passes each to collect,
 * which marks it as removed, hands its type to the powers and takes it off the list, a coin only
 * after a short hop. Every removal goes through removeItems, so that an item's actions and picture
 * go with it.
 */
#include "Scene/Run/Items/FieldItems.h"

#include "Base/Util/Files.h"
#include "DataManager/InGameItemManager.h"
#include "Scene/Run/RunSystems.h"
#include "engine/files/Files.h"

namespace act = engine::act;

namespace {

constexpr float kMagnetRange = 270;
constexpr float kLowestPulled = -70;
constexpr float kMagnetStrength = 1000000;

constexpr float kCoinHopSeconds = 0.2f;
constexpr float kCoinHopRise = 15;
constexpr float kCoinHopHeight = 30;
constexpr float kBurstRise = 70;
constexpr int kPhotoZOrder = 5;

bool isMoney(InGameItemType type) {
    return type == InGameItemType::Coin || type == InGameItemType::Gem;
}

void takeOffField(InGameItem& item) {
    item.stopAllActions();
    // A photo hangs on the world's background node and not on the item, so removing the item alone
    // would leave it behind.
    item.removePicture();
    item.removeFromParent();
}

template <class Predicate>
void removeItems(FieldItems::Items& items, Predicate isGone) {
    std::erase_if(items, [&](InGameItem* item) {
        if (!isGone(*item))
            return false;
        // This happens while the list still holds its reference; the entry is erased only after
        // the predicate has returned true.
        takeOffField(*item);
        return true;
    });
}

} // namespace

InGameItem* FieldItems::place(InGameItemType type, engine::Point position) {
    InGameItem* item = InGameItemManager::sharedInGameItemManager()->getInGameItem(type);
    if (!item)
        return nullptr;
    item->setPosition(position);
    item->runItemAnimation();
    return m_items.emplace_back(item);
}

InGameItem* FieldItems::toss(InGameItemType type, engine::Point from, engine::Point to, float speedFactor) {
    InGameItem* item = place(type, from);
    if (item)
        item->setMoveTo(from, to, speedFactor);
    return item;
}

InGameItem* FieldItems::addInGameItem(InGameItemType type, engine::Point from, engine::Point to,
                                      std::string_view pictureId) {
    InGameItem* item = toss(type, from, to, m_run.speed.getScale());
    if (item && type == InGameItemType::Present)
        attachPhoto(*item, pictureId);
    return item;
}

void FieldItems::attachPhoto(InGameItem& item, std::string_view accountId) const {
    engine::Sprite* photo =
        engine::Sprite::tryCreate(engine::Files::instance().getWritablePath() + ov::accountPhotoFileName(accountId));
    // Without a picture for this account in the writable folder, the present shows the stock one.
    if (!photo)
        photo = engine::Sprite::create("user.jpg");
    m_run.world.getBackgroundNode()->addChild(photo, kPhotoZOrder);
    item.setPicture(photo, {0, 0.4f * item.getContentSize().height});
}

/// An item that has begun to move keeps coming when the magnet has run out.
void FieldItems::checkItemPosition(float dt) {
    const auto magnets = static_cast<float>(m_run.powers.getMagnetCount());
    // The exchange reads the last tick's flag and clears it, and the loop sets it again if an item
    // is still being pulled. Once the magnets are gone and nothing moves, the walk over the items
    // is skipped.
    if (!std::exchange(m_isAnyPulled, false) && magnets == 0)
        return;
    const float rangeEnd = playerX() + kMagnetRange;
    const engine::Point body{playerX(), player().getPositionY() + player().getAttackableRect().size.height / 2};
    for (InGameItem* item : m_items) {
        const engine::Point at = item->getPosition();
        if (item->isRemoved() || !isMoney(item->getType()) || at.x > rangeEnd || at.y < kLowestPulled ||
            (magnets == 0 && item->getMagnetSpeed() == 0))
            continue;
        m_isAnyPulled = true;
        const engine::Point way = body - item->getRect().center();
        // An item already at the body's centre has no direction to move in, and both divisions
        // below would be by zero.
        if (way.length() == 0)
            continue;
        const float distance = std::min(way.length(), kMagnetRange);
        // The pull follows the inverse square and adds to the speed already gained: one magnet
        // adds 25 at a distance of 200 and 100 at 100. Items behind the player have no range
        // limit, so the distance is capped at 270 and the pull never falls below about 13.7 a
        // magnet.
        item->setMagnetSpeed(item->getMagnetSpeed() + magnets * kMagnetStrength / run::squared(distance));
        const float step = item->getMagnetSpeed() * dt;
        // A step longer than the remaining way ends on the body's centre instead of overshooting
        // it.
        item->setPosition(at + (distance < step ? way : way * (step / way.length())));
    }
}

engine::Rect FieldItems::getPlayerReach() const {
    engine::Rect reach = player().getAttackableRect();
    if (player().isRiding())
        reach = run::grown(reach, {.left = 10, .right = 10, .below = 5, .above = 5});
    // Both allowances can apply: riding in flight widens the reach by 12.5 above and below, and by
    // 10 at each side.
    if (m_run.flight.isFlying())
        reach = run::grown(reach, {.below = 7.5f, .above = 7.5f});
    return reach;
}

void FieldItems::collectTouchedItems() {
    // Taking an item can lay new track, and so add items and remove them.
    const engine::Rect reach = getPlayerReach();
    // The copy holds references of its own, so each item outlives its removal from `m_items`
    // during collect.
    Items touched;
    std::ranges::copy_if(m_items, std::back_inserter(touched), [&](const InGameItem* item) {
        return !item->isRemoved() && item->getRect().intersects(reach);
    });
    for (InGameItem* item : touched)
        collect(*item);
}

void FieldItems::collect(InGameItem& item) {
    const InGameItemType type = item.getType();
    const engine::Point at = item.getPosition();
    // A coin stays in the list while it hops; the mark keeps it from being pulled or collected a
    // second time.
    item.setIsRemoved(true);
    if (type == InGameItemType::Coin) {
        item.stopAllActions();
        item.runItemMoveAnimation();
        // The hop carries the coin as far forward as the run gets at its target speed in that
        // time, 80 for a speed of 400. If the item is cleared earlier, takeOffField stops the
        // sequence, and the call does not come.
        item.runAction(act::sequence(
            {act::jumpBy(kCoinHopSeconds, {m_run.speed.getTarget() * kCoinHopSeconds, kCoinHopRise}, kCoinHopHeight),
             act::call([this, &item] { removeInGameItem(item); })}));
    } else {
        removeInGameItem(item);
    }
    m_run.powers.takeInGameItem(type);

    if (type == InGameItemType::Gem)
        hud().showGoldSpot(m_run.world.toWindow(at), ItemPowers::kGoldPerGem);
    // The burst rises from the lower of item and player, so a high item does not lift it away from
    // her. Every type other than a coin gets the gem burst.
    m_run.pickups.runCoinEffect(m_run.world.toLayer({at.x, std::min(at.y, player().getPositionY()) + kBurstRise}),
                                type == InGameItemType::Coin ? PickupEffects::Kind::Gold : PickupEffects::Kind::Gem);
}

void FieldItems::removeInGameItem(InGameItem& item) {
    removeItems(m_items, [&item](const InGameItem& each) { return &each == &item; });
}

void FieldItems::clearInGameItems(ComparisonType comparison, float x) {
    removeItems(m_items,
                [=](const InGameItem& item) { return StageCondition::compare(item.getPositionX(), comparison, x); });
}

void FieldItems::clearInGameItems() {
    removeItems(m_items, [](const InGameItem&) { return true; });
}

void FieldItems::removePassedItems() {
    // Items stay until they are half a screen behind the scrolled distance: at 3000 with a screen
    // 1000 wide, those below 2500 go.
    clearInGameItems(ComparisonType::Less, m_run.world.getScrolled() - run::screenWidth() / 2);
}
