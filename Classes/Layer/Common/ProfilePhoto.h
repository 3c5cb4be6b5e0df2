#pragma once

#include "Base/Core/OVObjectManager.h"
#include "engine/render/Sprite.h"

#include <optional>

/// A player's photo at a fixed width, centred on its position; the default picture stands in where there is none.
///
/// Each photo that it shows is a new sprite, and only the latest is registered as live. So a download for the row that
/// a recycled entry showed before is dropped, and nothing stays registered once the screen has gone.
class ProfilePhoto : public engine::Node {
public:
    explicit ProfilePhoto(float width);
    static ProfilePhoto* create(float width) { return engine::create<ProfilePhoto>(width); }

    /// The copy that was downloaded earlier; false when there is none.
    bool loadAccountProfilePhoto(std::string_view accountId);
    /// The same, but downloaded first when it is missing or stale.
    void loadAccountProfilePhoto(std::string_view accountId, std::string_view url);
    /// A picture of the game's own.
    void showPicture(std::string_view file) { show(engine::Sprite::create(file)); }

    /// Lays a picture over the photo, unscaled, to round off its corners.
    void addFrame(std::string_view file) { addChild(engine::Sprite::create(file), 1); }

    engine::Sprite* getSprite() const { return m_sprite; }

private:
    void show(engine::Sprite* sprite);

    float m_width;
    engine::Ref<engine::Sprite> m_sprite;
    std::optional<ov::Registration> m_registration;
};
