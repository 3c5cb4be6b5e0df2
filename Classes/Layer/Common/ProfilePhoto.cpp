/*
 * Shows one sprite at a time, scaled to the fixed width. Each change of picture goes through
 * `show`, which ends the old registration and swaps the sprite; a download then registers the new
 * sprite and fills it later.
 */
#include "Layer/Common/ProfilePhoto.h"

#include "Base/Network/OVNetwork.h"
#include "Base/Util/Files.h"
#include "engine/files/Files.h"

namespace {

constexpr std::string_view kDefaultPicture = "user.jpg";

} // namespace

ProfilePhoto::ProfilePhoto(float width) : m_width(width) {
    // Lets a tint or fade set on this node reach the photo and its frame.
    Node::setCascadeColorEnabled(true);
    Node::setCascadeOpacityEnabled(true);
    showPicture(kDefaultPicture);
}

bool ProfilePhoto::loadAccountProfilePhoto(std::string_view accountId) {
    const std::string path = engine::Files::instance().getWritablePath() + ov::accountPhotoFileName(accountId);
    engine::Sprite* cached = engine::Sprite::tryCreate(path);
    show(cached ? cached : engine::Sprite::create(kDefaultPicture));
    return cached != nullptr;
}

void ProfilePhoto::loadAccountProfilePhoto(std::string_view accountId, std::string_view url) {
    showPicture(kDefaultPicture);
    // Has to follow `showPicture`, which clears the registration and puts in the sprite that the
    // download is to fill.
    m_registration.emplace(m_sprite);
    ov::OVNetwork::sharedNetwork()->updateSpriteWithUrlImage(m_sprite, url, ov::accountPhotoFileName(accountId), true);
}

void ProfilePhoto::show(engine::Sprite* sprite) {
    m_registration.reset();
    if (m_sprite)
        m_sprite->removeFromParent();
    m_sprite = sprite;
    // A picture 200 wide in a width of 50 gets scale 0.25; one without width keeps its scale,
    // which avoids a division by zero.
    if (const float width = sprite->getContentSize().width; width > 0)
        sprite->setScale(m_width / width);
    addChild(sprite);
}
