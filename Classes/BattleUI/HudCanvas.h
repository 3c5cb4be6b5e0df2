#pragma once

#include "Base/UI/OVLabelTTF.h"
#include "Base/UI/OVLayer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"

/// The depths within the heads-up layer. Each holds what is drawn from one texture, which keeps the draw calls few.
namespace hud_depth {
inline constexpr int kPanels = 0;
inline constexpr int kQuestText = 1;
inline constexpr int kBatch = 2;
inline constexpr int kNumbers = 3;
inline constexpr int kBannerText = 4;
} // namespace hud_depth

/// What the parts of the heads-up layer draw on: the layer with its section, and the batch of the control-panel sheet.
/// An element is a key prefix, as on other screens, but its picture is a frame of that sheet. The layer holds whatever
/// is added here, so the parts keep plain pointers.
class HudCanvas {
public:
    static constexpr engine::Color3 kTextColor{34, 114, 181};

    explicit HudCanvas(ov::OVLayer& layer);
    /// Again for each run, because unused sheets are purged between runs.
    static void preloadSheet();

    ov::OVLayer& layer() const { return m_layer; }

    /// A frame of the sheet, in the batch.
    engine::Sprite* addFrame(std::string_view frame, int zOrder = 0) const;
    /// The frame "image" of an element, in the batch, at its "position" if it has one.
    engine::Sprite* addSprite(std::string_view element, int zOrder = 0) const;
    /// A frame on the layer itself, beneath all text.
    engine::Sprite* addPanel(std::string_view frame, engine::Point position) const;

    /// An empty label in the bitmap font that a key names.
    engine::BitmapLabel* addNumberInFont(std::string_view fontKey) const;
    /// The same in an element's "font", with its "fontScale", "position" and "anchorPoint" where it has them.
    engine::BitmapLabel* addNumber(std::string_view element) const;
    /// An empty label in the default font, placed likewise.
    ov::OVLabelTTF* addText(std::string_view element, float fontSize, int zOrder) const;

private:
    void place(std::string_view element, engine::Node& node) const;

    ov::OVLayer& m_layer;
    engine::SpriteBatch* m_batch;
};

// The two ways in which a part is put away: some are hidden, and those that fade are left transparent.

template <class T>
T* stopAndHide(T* node) {
    node->stopAllActions();
    node->setVisible(false);
    return node;
}

template <class T>
T* stopAndClear(T* node) {
    node->stopAllActions();
    node->setOpacity(0);
    return node;
}

inline bool isShowing(const engine::Node* node) {
    return node->isVisible() && node->getOpacity() > 0;
}
