#include "Base/UI/Boxes.h"

#include "Base/Config/OVConfig.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace ov::nodeutil {

engine::Sprite* getBoxSprite(float width, float height, engine::Color3 color, float opacity) {
    auto* box = engine::Sprite::create("1x1.png");
    if (engine::Texture* texture = box->getTexture())
        texture->setWrap(engine::TextureWrap::Repeat, engine::TextureWrap::Repeat);
    box->setTextureRect({0, 0, width, height});
    box->setColor(color);
    box->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.f, 1.f) * 255));
    return box;
}

engine::Sprite* getWindowBoxSprite(engine::Color3 color, float opacity) {
    const engine::Size window = engine::winSize();
    engine::Sprite* box = getBoxSprite(window.width, window.height, color, opacity);
    box->setPosition(window.center());
    return box;
}

engine::MenuItem* getBoxMenuItemSprite(float width, float height, engine::Color3 color, float opacity,
                                       std::string_view text, engine::Color3 textColor, float fontSize,
                                       engine::MenuItem::Callback callback) {
    engine::Sprite* box = getBoxSprite(width, height, color, opacity);
    auto* item = engine::MenuItem::create(box, nullptr, nullptr, std::move(callback));
    if (!text.empty()) {
        auto* label = engine::Label::create(text, defaultFont(), fontSize);
        label->setColor(textColor);
        label->setPosition(box->getContentSize().center());
        item->addChild(label);
    }
    return item;
}

engine::Sprite* getRectSprite(float width, float height, float thickness, engine::Color3 color, float opacity) {
    auto* picture = engine::RenderTexture::create({width, height});
    for (const engine::Rect bar : {engine::Rect(0, 0, width, thickness),
                                   {0, height - thickness, width, thickness},
                                   {0, 0, thickness, height},
                                   {width - thickness, 0, thickness, height}}) {
        engine::Sprite* box = getBoxSprite(bar.size.width, bar.size.height, color, opacity);
        box->setPosition(bar.center());
        picture->paint(*box);
    }
    return picture;
}

} // namespace ov::nodeutil
