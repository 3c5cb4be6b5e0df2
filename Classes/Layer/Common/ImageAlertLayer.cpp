/*
 * Lets the common box build itself first, then adds the icon, setting only those Placement fields
 * that are to override the keys of the section's "image" element.
 */
#include "Layer/Common/ImageAlertLayer.h"

#include "engine/render/TextureCache.h"

bool ImageAlertLayer::init(AlertType type, std::string_view message, std::string_view picture, engine::Point position) {
    if (!initBox(type, message, "imageAlert", engine::HAlign::Left))
        return false;
    Placement icon;
    if (!picture.empty() && engine::TextureCache::instance().addImage(picture))
        icon.image = picture;
    if (position != engine::Point())
        icon.at = position;
    layout().addSprite("image", icon);
    return true;
}
