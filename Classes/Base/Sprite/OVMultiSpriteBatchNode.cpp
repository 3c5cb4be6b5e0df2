/*
 * Fans each multi-part sprite out over parallel batches, so that part i is drawn by batch i. A
 * holder is built from its batches, then placed with them in one parent through its own pair of
 * functions. Children added afterwards pass through checkedChild, which guards the indexing that
 * attaching and detaching rely on.
 */
#include "Base/Sprite/OVMultiSpriteBatchNode.h"

#include "engine/core/Log.h"

namespace ov {

OVMultiSpriteBatchNode* OVMultiSpriteBatchNode::createWithFilename(std::string_view picture) {
    return picture.empty() ? nullptr : createWithSpriteBatchNodeArray({engine::SpriteBatch::create(picture)});
}

OVMultiSpriteBatchNode*
OVMultiSpriteBatchNode::createWithSpriteBatchNodeArray(const std::vector<engine::SpriteBatch*>& batches) {
    // The list ends at the first null, so an empty list and one that starts with null both give
    // nothing. The limit counts the whole list: 16 entries are refused even when the third is
    // null.
    const auto end = std::ranges::find(batches, nullptr);
    if (end == batches.begin() || std::ssize(batches) > OVMultiSpriteNode::kMaxParts)
        return nullptr;
    auto* holder = engine::create<OVMultiSpriteBatchNode>();
    holder->m_batches.assign(batches.begin(), end);
    return holder;
}

void OVMultiSpriteBatchNode::setMultiSpriteBatchNodeParent(engine::Node* parent, int zOrder) {
    parent->addChild(this, zOrder);
    for (engine::SpriteBatch* batch : m_batches)
        parent->addChild(batch, zOrder);
}

// The holder goes last, because its parent may own the last reference to it and m_batches must
// still be readable in the loop.
void OVMultiSpriteBatchNode::removeMultiSpriteBatchNodeFromParent(bool cleanup) {
    for (engine::SpriteBatch* batch : m_batches)
        batch->removeFromParent(cleanup);
    removeFromParent(cleanup);
}

void OVMultiSpriteBatchNode::attachChild(Node* child, int zOrder, int tag) {
    OVMultiSpriteNode* node = checkedChild(child);
    if (!node)
        return;
    // The node becomes a child only for bookkeeping, since visit draws nothing; with zOrder 5 it
    // sits at 4 and its parts at 5.
    Node::attachChild(node, zOrder - 1, tag);
    for (int i = 0; i < getBatchCount(); ++i)
        m_batches[i]->addChild(node->getPart(i), zOrder, tag);
}

void OVMultiSpriteBatchNode::detachChild(Node* child, bool cleanup) {
    OVMultiSpriteNode* node = checkedChild(child);
    if (!node)
        return;
    // Parts leave their batches first, while the node that lists them is certain to exist.
    for (int i = 0; i < getBatchCount(); ++i)
        m_batches[i]->removeChild(node->getPart(i), cleanup);
    Node::detachChild(node, cleanup);
}

void OVMultiSpriteBatchNode::detachAllChildren(bool cleanup) {
    for (engine::SpriteBatch* batch : m_batches)
        batch->removeAllChildren(cleanup);
    Node::detachAllChildren(cleanup);
}

OVMultiSpriteNode* OVMultiSpriteBatchNode::checkedChild(Node* child) const {
    auto* node = dynamic_cast<OVMultiSpriteNode*>(child);
    // The order matters: the count is read through node, which the earlier checks have proved
    // non-null. A node with fewer parts than batches would make getPart read past its list.
    const bool fits = engine::verify(child, "child should not be null") &&
                      engine::verify(node, "OVMultiSpriteBatchNode only supports OVMultiSpriteNode as children") &&
                      engine::verify(node->getPartCount() == getBatchCount(),
                                     "OVMultiSpriteNode should have the same number of sprites with nSpriteBatchNodes");
    return fits ? node : nullptr;
}

} // namespace ov
