/*
 * Makes the items that lie in the run, keeps their collision rect in step with position and
 * anchor, and lets them leap to a place. An item is created from a sprite frame or copied from
 * another item, then given its size and animations. Its optional picture is a separate sprite that
 * follows it and must be removed with it.
 */
#include "OVClasses/InGameItem.h"

#include "Base/Action/OVNodeFollowAction.h"
#include "Base/Config/OVConfig.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

namespace act = engine::act;

namespace {

constexpr float kLeapPointsPerSecond = 600;
constexpr float kLeapHeight = 100;
constexpr float kPictureWidth = 30;

// Each copied item gets its own actions, as one action object cannot serve two running sprites.
engine::Action* copyOf(const engine::Action* action) {
    return action ? action->clone() : nullptr;
}

} // namespace

std::string InGameItem::frameFormat(InGameItemType type, std::string_view postfixKey) {
    return fmt::format("{}-{}-{}", ov::config().cstringForKey("inGameItem.formatter.prefix"), static_cast<int>(type),
                       ov::config().cstringForKey("inGameItem.formatter.%s", postfixKey));
}

InGameItem* InGameItem::create(InGameItemType type) {
    return create(ov::formatText(frameFormat(type, "postfixForStand"), 0), type);
}

// Null when the frame is not in the cache, so the sheet has to be loaded first.
InGameItem* InGameItem::create(std::string_view frameName, InGameItemType type) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getFrame(frameName);
    if (!frame)
        return nullptr;
    auto* item = engine::create<InGameItem>(type);
    item->setSpriteFrame(frame);
    return item;
}

// The position, the picture and the removed state are not taken over.
InGameItem* InGameItem::create(const InGameItem* item) {
    if (!item)
        return nullptr;
    auto* copy = engine::create<InGameItem>(item->m_type);
    copy->setSpriteFrame(item->getSpriteFrame());
    copy->setAnchorPoint(item->getAnchorPoint());
    copy->setRect(item->m_rect.size);
    copy->setIsSlotItem(item->m_isSlotItem);
    copy->setAnimations(copyOf(item->m_standAnimation), copyOf(item->m_moveAnimation));
    return copy;
}

void InGameItem::setRect(engine::Size size) {
    m_rect.size = size;
    updateRect();
}

// The rect's origin is its lower left corner: at position (100, 50) with anchor (0.5, 0) and size
// 40 by 60 it is (80, 50). Whatever changes one of the three must call this.
void InGameItem::updateRect() {
    const engine::Point anchor = getAnchorPoint();
    m_rect.origin = getPosition() - engine::Point(anchor.x * m_rect.size.width, anchor.y * m_rect.size.height);
}

void InGameItem::setPosition(engine::Point position) {
    Sprite::setPosition(position);
    updateRect();
}

void InGameItem::setAnchorPoint(engine::Point anchor) {
    Sprite::setAnchorPoint(anchor);
    updateRect();
}

void InGameItem::setIsRemovedFalse() {
    updateRect();
    m_isRemoved = false;
}

void InGameItem::setMoveTo(engine::Point from, engine::Point to, float speedScale) {
    // The item counts as removed while it is in the air; landing clears the flag and refreshes the
    // rect.
    m_isRemoved = true;
    setPosition(from);
    // While the world stands still the scale is 0 or not a number, and the item would never arrive.
    const float seconds = from.distanceTo(to) / kLeapPointsPerSecond / (speedScale > 0 ? speedScale : 1);
    // At 600 points a second, a leap of 300 points takes 0.5 seconds at scale 1 and 0.25 at scale
    // 2.
    runAction(act::sequence({act::jumpTo(seconds, to, kLeapHeight), act::call([this] { setIsRemovedFalse(); })}));
}

void InGameItem::setAnimations(engine::Action* stand, engine::Action* move) {
    m_standAnimation = stand;
    m_moveAnimation = move;
}

// Replaces any earlier picture; null just removes it. The picture is not added to a parent here.
void InGameItem::setPicture(engine::Sprite* picture, engine::Point offset) {
    removePicture();
    m_picture = picture;
    if (!picture)
        return;
    // Scales the picture to a width of 30, so one 60 wide is halved; an empty one keeps its scale,
    // which avoids dividing by zero.
    if (const float width = picture->getContentSize().width; width > 0)
        picture->setScale(kPictureWidth / width);
    picture->runAction(ov::OVNodeFollowAction::create(this, offset));
}

void InGameItem::removePicture() {
    if (m_picture)
        m_picture->removeFromParent();
    m_picture.reset();
}
