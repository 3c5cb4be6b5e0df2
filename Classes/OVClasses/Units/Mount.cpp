/*
 * Builds a vehicle's back and front sprites and applies each change to those that exist. After
 * replace they are parked: stopped, hidden and far off, without a parent. Placing and showing them
 * are separate steps from attach.
 */
#include "OVClasses/Units/Mount.h"

#include "OVClasses/UnitTypes.h"

namespace {

constexpr engine::Point kParkingPlace{-300, -300};

/// Pure white marks the parts that are never tinted, so a tint must not be pure white.
engine::Color3 asTint(engine::Color3 color) {
    // Only exact white is shifted, by one step in each channel.
    return color == engine::kWhite ? engine::Color3{254, 254, 254} : color;
}

} // namespace

void Mount::replace(Ids ids, int skin, engine::Color3 color) {
    // The old sprites cannot be reached once m_parts is overwritten, so they leave their parent
    // first.
    detach();
    for (std::size_t i = 0; i < ids.size(); ++i)
        m_parts[i] = ids[i] < 0
                         ? nullptr
                         : ov::OVJointSpriteNode::create(static_cast<int>(Team::Vehicles), ids[i], skin, asTint(color));
    park();
}

void Mount::setColor(engine::Color3 color) {
    forEachPart([color](ov::OVJointSpriteNode& part) { part.setNonWhilteColor(asTint(color)); });
}

// With a rider depth of 10 the back part goes to 9 and the front to 11. Detaching first lets a
// mounted vehicle change parent or depth.
void Mount::attach(engine::Node* parent, int riderDepth) {
    detach();
    if (getBack())
        getBack()->setJointSpriteNodeParent(parent, riderDepth - 1);
    if (getFront())
        getFront()->setJointSpriteNodeParent(parent, riderDepth + 1);
}

void Mount::detach() {
    forEachPart([](ov::OVJointSpriteNode& part) { part.removeJointSpriteNodeFromParent(); });
}

void Mount::setPosition(engine::Point position) {
    forEachPart([position](ov::OVJointSpriteNode& part) { part.setPosition(position); });
}

void Mount::setVisible(bool visible) {
    forEachPart([visible](ov::OVJointSpriteNode& part) { part.setVisible(visible); });
}

// The parts keep their parent; only detach takes them out.
void Mount::park() {
    forEachPart([](ov::OVJointSpriteNode& part) { part.stopMotion(); });
    setPosition(kParkingPlace);
    setVisible(false);
}
