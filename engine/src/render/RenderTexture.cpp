/*
 * A node that shows what was painted into it: paint hands nodes to the PaintedTexture, which is
 * also the texture that this node draws.
 */
#include "engine/render/RenderTexture.h"

#include "render/PaintedTexture.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : m_picture(makeRef<PaintedTexture>(size)) {
    setTexture(m_picture);
}

RenderTexture* RenderTexture::create(Size size) {
    return engine::create<RenderTexture>(size);
}

void RenderTexture::paint(Node& node) {
    m_picture->paint(node);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toWorld) {
    drawSharply(renderer, toWorld);
}

} // namespace engine
