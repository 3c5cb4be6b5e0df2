/*
 * Draws a picture at any size without stretching its corners. The texture is cut into thirds both
 * ways; the corner cells keep their size while the edges and the middle fill what is left.
 */
#include "engine/ui/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The four cuts across a length. The corners give way only when there is no room for both.
std::array<float, 4> cutsOf(float length, float corner) {
    // A length of 100 with corners of 20 is cut at 0, 20, 80 and 100; a length of 30 at 0, 15, 15
    // and 30, which leaves the middle empty.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

} // namespace

NineSlice::NineSlice(Texture* texture) : m_texture(texture) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(texture ? texture->getContentSize() : Size());
}

NineSlice* NineSlice::create(std::string_view pictureFile) {
    return engine::create<NineSlice>(TextureCache::instance().addImage(pictureFile));
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture)
        return;
    const Brush brush{m_texture, tintOf(*this)};
    const Size third = m_texture->getContentSize() / 3;
    const auto xs = cutsOf(getContentSize().width, third.width);
    const auto ys = cutsOf(getContentSize().height, third.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            // Rows count in opposite directions in the node and in the texture, so row 0 takes the
            // last third.
            const Point source(third.width * float(column), third.height * float(2 - row));
            renderer.drawQuad(brush, toWorld, place, {source, third});
        }
    }
}

} // namespace engine
