#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a texture or a frame of one, anchored at its centre and as large as its picture. A sprite whose
/// picture is missing is reported, has no size and draws nothing; so only `tryCreate` ever gives null.
class Sprite : public Node {
public:
    Sprite();
    static Sprite* create();
    static Sprite* create(std::string_view file);
    /// Null, and no report, when the picture cannot be loaded.
    static Sprite* tryCreate(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Texture* getTexture() const { return m_texture; }
    /// Shows the whole texture and takes its size.
    void setTexture(Texture* texture);

    /// The part of the texture that is shown, in design units from its top left. Setting it sets the content size.
    Rect getTextureRect() const { return m_textureRect; }
    void setTextureRect(Rect rect);

    /// The frame that was set, which the sprite holds, or else one made of its texture and rectangle.
    SpriteFrame* getSpriteFrame() const;
    void setSpriteFrame(SpriteFrame* frame);

    /// Mirrors the picture within the content size; the anchor and the children stay.
    bool isFlipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// Draws a texture that is made to measure, with each of its texels on one pixel of the window.
    void drawSharply(Renderer& renderer, const Transform& toWorld);

private:
    friend class ProgressBar;

    /// Which part of the texture goes where in the node.
    struct Layout {
        Rect place;
        Rect source;
    };

    void show(Rect rect, Point offset, Size fullSize);
    Layout layout() const;

    Ref<Texture> m_texture;
    Ref<SpriteFrame> m_frame;
    Rect m_textureRect;
    Point m_margin; ///< What packing trimmed off at the left and the bottom.
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
