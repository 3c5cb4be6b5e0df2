#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"

/// Plain coloured boxes, for shadows, backgrounds, bars and simple buttons. Opacities run from 0 to 1.
namespace ov::nodeutil {

engine::Sprite* getBoxSprite(float width, float height, engine::Color3 color, float opacity);

/// A box that covers the window, already in place.
engine::Sprite* getWindowBoxSprite(engine::Color3 color, float opacity);

/// A box as a button, with the text, if any, at its centre.
engine::MenuItem* getBoxMenuItemSprite(float width, float height, engine::Color3 color, float opacity,
                                       std::string_view text, engine::Color3 textColor, float fontSize,
                                       engine::MenuItem::Callback callback);

/// The outline of a rectangle.
engine::Sprite* getRectSprite(float width, float height, float thickness, engine::Color3 color, float opacity);

} // namespace ov::nodeutil
