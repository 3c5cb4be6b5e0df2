#pragma once

#include "BattleUI/BattleUITypes.h"
#include "BattleUI/HudCanvas.h"

#include <functional>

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
        /// Fades it in, keeps it for the seconds and fades it out, then calls `then`.
        void showPicture(engine::Node* node, float seconds, std::function<void()> then);
        void removePicture();
        void dismiss();
    };

    Banner make(std::string_view background, std::string_view text, float fontSize) const;
    /// The newer of the two banners in the shared place puts the older away.
    void moveUpRanking();
    void moveUpMessage();
    /// The photo and the icon leave once they have faded out.
    void endChangeRanking();
    void endShowMessage();

    const HudCanvas& m_canvas;
    Banner m_ranking;
    Banner m_message;
    Banner m_blessing;
    /// Kept loaded for friends without a photo.
    engine::Ref<engine::Node> m_defaultPhoto;
};
