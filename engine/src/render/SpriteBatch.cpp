/*
 * Draws its subtree under one forced blend, then hands back the value that forceBlend() returned,
 * so that a batch inside another leaves the outer blend in force.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view pictureFile) {
    return engine::create<SpriteBatch>(TextureCache::instance().addImage(pictureFile));
}

void SpriteBatch::visit(Renderer& renderer, const Transform& parentToWorld) {
    const std::optional<Blend> outer = renderer.forceBlend(m_blend);
    Node::visit(renderer, parentToWorld);
    renderer.forceBlend(outer);
}

} // namespace engine
