#pragma once

#include "BattleUI/BattleUITypes.h"
#include "BattleUI/HudCanvas.h"

/// The three banners: a friend was overtaken, an item took effect, and what the blessing brings. The first two share
/// one place, where the newer takes over from the older.
class HudBanners {
public:
    explicit HudBanners(const HudCanvas& canvas);
    void reset();

    void showOvertaken(std::string_view name, std::optional<std::string_view> photoId);
    void removePhoto();
    void showMessage(ItemMessage type);
    void showBlessing(GoddessBlessEffectType effect);

private:
    struct Banner {
        engine::Sprite* background;
        ov::OVLabelTTF* text;
        /// The photo or the icon, which is made anew each time and removes itself.
        engine::WeakRef<engine::Node> picture;

        void pop(float seconds) const;
        void showPicture(engine::Node* node, float seconds);
        void removePicture();
        void dismiss();
    };

    Banner make(std::string_view background, std::string_view text, float fontSize) const;

    const HudCanvas& m_canvas;
    Banner m_ranking;
    Banner m_message;
    Banner m_blessing;
    /// Kept loaded for friends without a photo.
    engine::Ref<engine::Node> m_defaultPhoto;
};
