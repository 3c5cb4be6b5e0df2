/*
 * Extends the plain alert with an optional picture, an optional looping animation and timed or
 * touch-driven closing. Opening builds the box, then leaves it deaf for a moment. The auto-close
 * timer and a touch both end in close, which plays the closing animation and then calls hide. The
 * two tagged timers are the shared state, so each way out cancels what could still fire.
 */
#include "Layer/Common/AlertWithSpriteLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Sprite/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"

namespace act = engine::act;

namespace {

// Touches are ignored for this long after opening, so a tap already under way does not close the
// box.
constexpr float kDeafSeconds = 0.5f;
constexpr float kClosingSeconds = 0.15f;
constexpr float kSquashedHeight = 0.85f;
constexpr float kGrowth = 1.3f;

} // namespace

bool AlertWithSpriteLayer::init(AlertType type, std::string_view message, std::string_view section,
                                const AlertPictures& pictures) {
    if (!AlertLayer::init(type, message, section))
        return false;
    styleMessage();
    addPicture(pictures.picture);
    addAnimation(pictures);
    setInputEnabled(false);
    runAfter(kDeafSeconds, [this] { setInputEnabled(true); })->setTag(ActionTag::EnableInput);
    return true;
}

void AlertWithSpriteLayer::styleMessage() {
    engine::Label* label = getMessageLabel();
    label->setZOrder(1);
    if (hasKey("message.anchorPoint"))
        label->setAnchorPoint(getPointForKey("message.anchorPoint"));
    if (hasKey("message.color"))
        label->setColor(getColor3BForKey("message.color"));
    // The range check keeps the cast within the three alignments: -1 or 3 leaves the label as it
    // was.
    if (const int alignment = getIntForKey("message.horizontalAlignment"); alignment >= 0 && alignment <= 2)
        label->setHorizontalAlignment(static_cast<engine::HAlign>(alignment));
}

// Without a usable file m_picture stays null, and setSpritePosition then does nothing.
void AlertWithSpriteLayer::addPicture(std::string_view file) {
    if (file.empty() || !engine::Files::instance().exists(file))
        return;
    m_picture = layout().add("sprite", engine::Sprite::create(file));
    // The narrower text area applies only when a picture is really there. The message is fitted
    // again because its dimensions have changed.
    if (hasKey("message.size(image)")) {
        getMessageLabel()->setDimensions(getSizeForKey("message.size(image)"));
        fitMessage();
    }
}

// The sheet is named without its extension: "star" looks for "star.png" and, unless a format is
// given, for frames named "star-%d.png".
void AlertWithSpriteLayer::addAnimation(const AlertPictures& pictures) {
    const std::string sheetPicture = pictures.sheet + ".png";
    if (pictures.sheet.empty() || !engine::Files::instance().exists(sheetPicture))
        return;
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    resources->preloadSpriteSheetToCache(pictures.sheet, true);
    const std::string format = pictures.frameNameFormat.empty() ? pictures.sheet + "-%d.png" : pictures.frameNameFormat;
    const std::vector<engine::SpriteFrame*> frames = resources->findFrames(format);
    // Must come before frames.front(), which is undefined on an empty vector.
    if (frames.empty())
        return;
    m_animation = layout().add("animation", engine::Sprite::createWithSpriteFrame(frames.front()));
    m_animation->runAction(act::repeatForever(act::animate(frames, pictures.frameSeconds)));
}

// The first call wins while its timer is pending: asking for 3 seconds and then for 5 closes after
// 3.
void AlertWithSpriteLayer::startShowAction(float seconds) {
    if (!getActionByTag(ActionTag::AutoClose))
        runAfter(seconds, [this] { close(); })->setTag(ActionTag::AutoClose);
}

void AlertWithSpriteLayer::setSpritePosition(engine::Point position) {
    if (m_picture)
        m_picture->setPosition(position);
}

void AlertWithSpriteLayer::setAnimPosition(engine::Point position) {
    if (m_animation)
        m_animation->setPosition(position);
}

// Hiding by another way, such as a button, also cancels the timer, which would otherwise close the
// box a second time.
void AlertWithSpriteLayer::hide(engine::Object* result) {
    stopActionByTag(ActionTag::AutoClose);
    AlertLayer::hide(result);
}

void AlertWithSpriteLayer::onTouchEnded(const engine::Touch&) {
    if (m_touchCloseType != TouchCloseType::Never && !covers(*this))
        close();
}

void AlertWithSpriteLayer::close() {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    stopActionByTag(ActionTag::AutoClose);
    // Otherwise the opening timer could switch input back on during the closing: auto-close at 0.4
    // seconds animates until 0.55, and that timer fires at 0.5.
    stopActionByTag(ActionTag::EnableInput);
    setInputEnabled(false);

    // The sequence delays hide until the animation is over, so the box stays in place while it
    // shrinks or grows.
    const auto hideAfter = [this](engine::Action* animation) {
        runAction(act::sequence({animation, act::call([this] { hide(); })}));
    };
    switch (m_touchCloseType) {
    // Narrows the box to no width while its height only drops to 85 percent.
    case TouchCloseType::Squash: hideAfter(act::scaleTo(kClosingSeconds, 0, kSquashedHeight)); break;
    case TouchCloseType::Grow: hideAfter(act::scaleBy(kClosingSeconds, kGrowth)); break;
    // Hides at once. TouchCloseType::Never also lands here when the auto-close timer runs out,
    // since it only rules out closing by touch.
    default: hide();
    }
}
