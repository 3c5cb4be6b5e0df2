/*
 * Turns a rectangle of a texture, plus the empty margin around it, into a single quad per draw.
 * The setters all end in show(), which stores rectangle and margin and makes the full, untrimmed
 * size the content size. layout() then works out the quad's place and source from them, mirrored
 * as needed, and draw() hands both to the renderer. m_frame is set only while a sprite frame is
 * shown.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::tryCreate(std::string_view file) {
    Texture* texture = TextureCache::instance().tryAddImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    Sprite* sprite = createWithTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getFrame(name));
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    setTextureRect({{}, texture ? texture->getContentSize() : Size()});
}

void Sprite::setTextureRect(Rect rect) {
    // A frame left here would still give layout() its source size and getSpriteFrame() its old
    // answer.
    m_frame.reset();
    show(rect, {}, rect.size);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Without a frame, each call makes a new one from the current rectangle.
    return m_frame ? m_frame.get() : engine::create<SpriteFrame>(m_texture.get(), m_textureRect);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        setTexture(nullptr);
        return;
    }
    m_frame = frame;
    m_texture = frame->getTexture();
    // Calls show() directly, because setTextureRect() would drop the frame just stored.
    show(frame->getRect(), frame->getOffset(), frame->getSourceSize());
}

void Sprite::show(Rect rect, Point offset, Size fullSize) {
    m_textureRect = rect;
    // The offset counts from the top and the margin from the bottom: full height 100, offset 10
    // and height 60 leave 30 below.
    m_margin = {offset.x, fullSize.height - offset.y - rect.size.height};
    setContentSize(fullSize);
}

Sprite::Layout Sprite::layout() const {
    const Size full = m_frame ? m_frame->getSourceSize() : m_textureRect.size;
    Layout layout{{m_margin, m_textureRect.size}, m_textureRect};
    if (m_flipX) {
        // With a full width of 100, a place from 10 to 40 moves to 60 to 90, so a trimmed picture
        // mirrors about the middle of its full size.
        layout.place.origin.x = full.width - layout.place.maxX();
        // A source from 20 to 50 becomes origin 50 with width -30, which reads the texture from
        // right to left.
        layout.source.origin.x = m_textureRect.maxX();
        layout.source.size.width *= -1;
    }
    if (m_flipY) {
        layout.place.origin.y = full.height - layout.place.maxY();
        layout.source.origin.y = m_textureRect.maxY();
        layout.source.size.height *= -1;
    }
    return layout;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    const auto [place, source] = layout();
    renderer.drawQuad({m_texture, tintOf(*this), m_blend}, toWorld, place, source);
}

void Sprite::drawSharply(Renderer& renderer, const Transform& toWorld) {
    if (m_texture)
        m_texture->setPixelsPerUnit(renderer.getPixelsPerUnit());
    // The qualified call skips overrides, so an override of draw() can call this method without
    // endless recursion.
    Sprite::draw(renderer, renderer.snappedToPixels(toWorld, {0, getContentSize().height}));
}

} // namespace engine
