#pragma once

#include "Base/Sprite/OVMultiSpriteNode.h"
#include "engine/render/SpriteBatch.h"

namespace ov {

/// The holder of OVMultiSpriteNodes: it puts the first part of every child into its first batch, the second into the
/// second, and so on. It draws nothing itself; the batches, which stand beside it in its parent, do.
class OVMultiSpriteBatchNode : public engine::Node {
public:
    /// One batch; null for an empty name.
    static OVMultiSpriteBatchNode* createWithFilename(std::string_view picture);
    /// The batches up to the first null one; null for none or too many.
    static OVMultiSpriteBatchNode* createWithSpriteBatchNodeArray(const std::vector<engine::SpriteBatch*>& batches);

    int getBatchCount() const { return static_cast<int>(m_batches.size()); }
    engine::SpriteBatch* getBatch(int index) const { return m_batches[index]; }

    void setMultiSpriteBatchNodeParent(engine::Node* parent, int zOrder);
    void removeMultiSpriteBatchNodeFromParent(bool cleanup = true);

    /// Anything but an OVMultiSpriteNode with one part for each batch is refused with an assertion.
    void addChild(Node* child, int zOrder = 0, engine::Tag tag = 0) { attachChild(child, zOrder, tag.value); }

    void visit(engine::Renderer&, const engine::Transform&) override {}

protected:
    void attachChild(Node* child, int zOrder, int tag) override;
    void detachChild(Node* child, bool cleanup) override;
    void detachAllChildren(bool cleanup) override;

private:
    OVMultiSpriteNode* checkedChild(Node* child) const;

    std::vector<engine::Ref<engine::SpriteBatch>> m_batches;
};

} // namespace ov
