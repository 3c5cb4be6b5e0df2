/*
 * Shows three kinds of short-lived banner: an overtaken friend, an item message and a blessing.
 * They share the Banner type, which animates a background and a text together and may carry one
 * extra picture on the same timing. The friend and message banners push each other out, while a
 * blessing leaves both alone. Pictures are created for a showing and removed by a callback at its
 * end, or earlier when the banner is dismissed or gets another picture.
 */
#include "BattleUI/HudBanners.h"

#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Layer/Common/ProfilePhoto.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace act = engine::act;

namespace {

constexpr float kFadeSeconds = 0.1f;
// The time at full opacity, without the fades: an overtaken friend is seen for 0.1 + 2.9 + 0.1 =
// 3.1 seconds, a message for 1.1.
constexpr float kOvertakenSeconds = 2.9f;
constexpr float kMessageSeconds = 0.9f;

constexpr int kBackgroundZOrder = 1;
constexpr float kPhotoWidth = 40;
constexpr engine::Point kPhotoOffset{-87.65f, -6.75f};

// Indexed by the value of GoddessBlessEffectType, so the order must match the enum. The names end
// up in the keys of the translated texts.
constexpr std::array<std::string_view, kGoddessBlessEffectCount> kBlessingNames{"Gem", "Item", "LongCoin",
                                                                                "HyperFlight", "ComboMiss"};

} // namespace

HudBanners::HudBanners(const HudCanvas& canvas)
    : m_canvas(canvas), m_ranking(make("ranking.bg", "ranking.script", 12)),
      m_message(make("message.bg", "message.script", 15)), m_blessing(make("storeItem.bg", "storeItem.desc", 14)),
      m_defaultPhoto(ProfilePhoto::create(kPhotoWidth)) {
    // Anchored at its left edge, so a longer name grows to the right and keeps its distance from
    // the photo.
    m_ranking.text->setAnchorPoint({0, 0.5f});
    reset();
}

void HudBanners::reset() {
    for (Banner* banner : {&m_ranking, &m_message, &m_blessing})
        banner->dismiss();
}

// Makes room for the ranking banner by dismissing the message; moveUpMessage does the reverse.
void HudBanners::moveUpRanking() {
    m_message.dismiss();
}

void HudBanners::moveUpMessage() {
    m_ranking.dismiss();
}

void HudBanners::showOvertaken(std::string_view name, std::optional<std::string_view> photoId) {
    moveUpRanking();
    app::func::setOneLine(m_ranking.text, fmt::format("{}!", name),
                          m_canvas.layer().getFloatForKey("ranking.script.maxWidth"));
    m_ranking.pop(kOvertakenSeconds);
    if (!photoId)
        return;
    auto* photo = ProfilePhoto::create(kPhotoWidth);
    photo->loadAccountProfilePhoto(*photoId);
    // The photo is a child of the layer and not of the background, so its place is worked out from
    // the background's.
    photo->setPosition(m_ranking.background->getPosition() + kPhotoOffset);
    m_canvas.layer().addChild(photo, hud_depth::kBannerText);
    // Uses the same seconds as pop() above, so the photo fades in and out together with the
    // banner.
    m_ranking.showPicture(photo, kOvertakenSeconds, [this] { endChangeRanking(); });
}

void HudBanners::endChangeRanking() {
    m_ranking.removePicture();
}

void HudBanners::removePhoto() {
    m_ranking.removePicture();
}

void HudBanners::showMessage(ItemMessage type) {
    // Rejects values past the last message, for which no text is meant to be looked up.
    if (type > ItemMessage::EmergencyJumpRestored) {
        engine::verify(false, "wrong type");
        return;
    }
    const ov::OVLayer& section = m_canvas.layer();
    moveUpMessage();
    m_message.text->setString(section.getCStringForKey("message.script.text[%d]", type));
    m_message.pop(kMessageSeconds);

    // A restored emergency jump has its own text but borrows the icon of the emergency jump, so 7
    // becomes 3 for the picture only.
    const ItemMessage pictured = type == ItemMessage::EmergencyJumpRestored ? ItemMessage::EmergencyJump : type;
    engine::Sprite* icon = m_canvas.addFrame(
        ov::formatText(section.getCStringForKey("message.icon.imageFormatter"), pictured), kBackgroundZOrder);
    icon->setPosition(section.getPointForKey("message.icon.position"));
    m_message.showPicture(icon, kMessageSeconds, [this] { endShowMessage(); });
}

void HudBanners::endShowMessage() {
    m_message.removePicture();
}

void HudBanners::showBlessing(GoddessBlessEffectType effect) {
    // The cast to an unsigned type turns a negative value into a huge one, so this one comparison
    // guards both ends of the array.
    if (const auto index = static_cast<std::size_t>(effect); index < kBlessingNames.size())
        m_blessing.text->setString(ov::text(
            ov::KeyPath("lang.BattleUILayer.showStoreItemEffect.goddessBlessEffectType%s", kBlessingNames[index])));
    m_blessing.pop(kMessageSeconds);
}

HudBanners::Banner HudBanners::make(std::string_view background, std::string_view text, float fontSize) const {
    return {m_canvas.addSprite(background, kBackgroundZOrder),
            m_canvas.addText(text, fontSize, hud_depth::kBannerText),
            {}};
}

void HudBanners::Banner::pop(float seconds) const {
    for (engine::Sprite* node : std::array<engine::Sprite*, 2>{background, text}) {
        // A banner may be popped again while it is still showing; without this the old sequence
        // would go on and fade the new one out early.
        node->stopAllActions();
        node->setScale(0.8f);
        node->runAction(act::sequence(
            {act::parallel({act::fadeIn(kFadeSeconds), act::scaleTo(kFadeSeconds, 1)}), act::delay(seconds),
             act::parallel({act::fadeOut(kFadeSeconds), act::scaleTo(kFadeSeconds, 1.3f, 0.3f)})}));
    }
}

void HudBanners::Banner::showPicture(engine::Node* node, float seconds, std::function<void()> then) {
    // A banner holds one picture, so the previous one goes before its pointer is overwritten;
    // otherwise it would stay on the layer with nothing left to remove it.
    removePicture();
    picture = node;
    node->setOpacity(0);
    node->runAction(act::sequence(
        {act::fadeIn(kFadeSeconds), act::delay(seconds), act::fadeOut(kFadeSeconds), act::call(std::move(then))}));
}

void HudBanners::Banner::removePicture() {
    // The pointer is emptied before the node is removed, so a repeated call does nothing. That
    // matters because dismissal, a new picture and the end of the fade all lead here.
    if (engine::Node* shown = std::exchange(picture, nullptr))
        shown->removeFromParent();
}

void HudBanners::Banner::dismiss() {
    stopAndClear(background);
    stopAndClear(text);
    removePicture();
}
