/*
 * Keeps a stack of sprites acting as one by repeating every change on each of them. The parts get
 * their parents from the batch holder and not from this node, so they inherit no transform or
 * visibility from it. Each setter therefore writes the node's own value first and then forwards
 * the same value to the parts.
 */
#include "Base/Sprite/OVMultiSpriteNode.h"

namespace ov {

OVMultiSpriteNode* OVMultiSpriteNode::createWithSpriteFrameName(std::string_view name) {
    if (name.empty())
        return nullptr;
    auto* node = engine::create<OVMultiSpriteNode>();
    node->addPart(engine::Sprite::createWithSpriteFrameName(name));
    return node;
}

OVMultiSpriteNode* OVMultiSpriteNode::createWithSpriteFrameArray(const std::vector<engine::SpriteFrame*>& frames) {
    // The size test covers the whole list, so 15 frames pass and 16 do not. A null first frame
    // gives a node without parts, not a null result.
    if (frames.empty() || std::ssize(frames) > kMaxParts)
        return nullptr;
    auto* node = engine::create<OVMultiSpriteNode>();
    for (engine::SpriteFrame* frame : frames) {
        if (!frame)
            break;
        node->addPart(engine::Sprite::createWithSpriteFrame(frame));
    }
    return node;
}

void OVMultiSpriteNode::addPart(engine::Sprite* part) {
    // The first part alone sets the content size, so the test has to come before addSprite; later
    // parts leave the size as it is.
    if (sprites().empty())
        setContentSize(part->getContentSize());
    addSprite(part);
}

void OVMultiSpriteNode::runAnimActionWithArray(const std::vector<engine::Action*>& actions) {
    // Action i goes to part i. An empty list, which ResourceManager returns when an animation
    // cannot be made, leaves a node that has parts untouched. Earlier actions are not stopped
    // here.
    if (std::ssize(actions) == getPartCount())
        for (int i = 0; i < getPartCount(); ++i)
            getPart(i)->runAction(actions[i]);
}

void OVMultiSpriteNode::stopAnimAction() {
    for (engine::Sprite* part : sprites())
        part->stopAllActions();
}

void OVMultiSpriteNode::setPosition(engine::Point position) {
    Node::setPosition(position);
    // Parts take the node's coordinates unchanged, not an offset from it. The call through a
    // pointer to a virtual method still reaches an override in the part.
    forward(&Node::setPosition, position);
}

void OVMultiSpriteNode::setAnchorPoint(engine::Point anchor) {
    Node::setAnchorPoint(anchor);
    forward(&Node::setAnchorPoint, anchor);
}

void OVMultiSpriteNode::setScale(float scale) {
    Node::setScale(scale);
    forward(&Node::setScale, scale);
}

void OVMultiSpriteNode::setScaleX(float scale) {
    Node::setScaleX(scale);
    forward(&Node::setScaleX, scale);
}

void OVMultiSpriteNode::setScaleY(float scale) {
    Node::setScaleY(scale);
    forward(&Node::setScaleY, scale);
}

void OVMultiSpriteNode::setRotation(float degrees) {
    Node::setRotation(degrees);
    forward(&Node::setRotation, degrees);
}

void OVMultiSpriteNode::setRotationX(float degrees) {
    Node::setRotationX(degrees);
    forward(&Node::setRotationX, degrees);
}

void OVMultiSpriteNode::setRotationY(float degrees) {
    Node::setRotationY(degrees);
    forward(&Node::setRotationY, degrees);
}

void OVMultiSpriteNode::setSkewX(float degrees) {
    Node::setSkewX(degrees);
    forward(&Node::setSkewX, degrees);
}

void OVMultiSpriteNode::setSkewY(float degrees) {
    Node::setSkewY(degrees);
    forward(&Node::setSkewY, degrees);
}

void OVMultiSpriteNode::setVisible(bool visible) {
    Node::setVisible(visible);
    // Hiding the node alone would leave its parts on screen, because the batches draw them.
    forward(&Node::setVisible, visible);
}

} // namespace ov
