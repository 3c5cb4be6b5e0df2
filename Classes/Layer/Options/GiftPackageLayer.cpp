/*
 * Builds a code field with a No and a Yes button, sends the typed code to the server once and
 * swaps the dialog for a picture of the result. Control runs from init() through onMenuItemTouch()
 * and redeem() to showResult(), which the network reply calls. m_isSent is set before the request
 * goes out and stays set, so a second Yes does nothing, while No still closes the dialog.
 */
#include "Layer/Options/GiftPackageLayer.h"

#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "Layer/Options/TextField.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kShadowOpacity = 0.3f;
constexpr int kShadowZOrder = -2;
constexpr int kResultZOrder = 10;
constexpr engine::Size kFieldSize{250, 50};
constexpr float kFieldLift = 5;
constexpr int kMaxCodeCharacters = 20;
constexpr float kButtonSpreadInWidths = 0.75f;
constexpr float kButtonDrop = 90;
constexpr float kResultSeconds = 2;

} // namespace

bool GiftPackageLayer::init() {
    if (!initWithName("giftpackage"))
        return false;
    const engine::Point center = engine::winSize().center();
    addSprite("background", {.tag = Tag::Background, .at = center, .image = "giftpackage-bg.png"});
    // The field is placed by the middle of its left edge, so half its width is taken off to centre
    // it: 250 x 50 gives an offset of (-125, -25 + 5) = (-125, -20) from the middle of the window.
    m_field = add("editbox", createTextField(kFieldSize, "princename-layer-editbox.png", kMaxCodeCharacters),
                  {.tag = Tag::Field, .at = center - kFieldSize.center() + engine::Point(0, kFieldLift)});
    addAnswer("no", Tag::No, -1);
    addAnswer("yes", Tag::Yes, 1);
    return true;
}

void GiftPackageLayer::loadBackgroundShadow() {
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, kShadowOpacity), kShadowZOrder);
}

void GiftPackageLayer::addAnswer(std::string_view name, Tag tag, float side) {
    auto* button = addButton(name, tag,
                             {.at = engine::winSize().center(),
                              .image = fmt::format("giftpackage-{}.png", name),
                              .pressedImage = fmt::format("giftpackage-{}1.png", name)});
    // Buttons 100 wide stand 75 to each side of the middle, which leaves a gap of 50 between them.
    const float spread = side * kButtonSpreadInWidths * button->getContentSize().width;
    button->setPosition(button->getPosition() + engine::Point(spread, -kButtonDrop));
}

void GiftPackageLayer::onMenuItemTouch(engine::MenuItem* item) {
    if (isBusy())
        return;
    if (static_cast<Tag>(item->getTag()) != Tag::Yes)
        hide();
    else if (!m_isSent)
        redeem(m_field->getText());
}

void GiftPackageLayer::redeem(std::string code) {
    // With nothing to send, Yes closes the dialog as No does.
    if (code.empty() || code == " ") {
        hide();
        return;
    }
    m_isSent = true;
    const ov::Record form = ov::Record::create();
    form.set("code", std::move(code));
    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    // The player may close the dialog before the reply comes, so `this` is used only after the
    // owner proves to be live.
    network->requestFormData(network->getAPIUrl("giftpackage"), form.dictionary(),
                             [this, owner = ov::Requester(this)](engine::Dictionary* reply) {
                                 if (owner.isLive())
                                     showResult(ov::Record(reply).code());
                             });
}

void GiftPackageLayer::showResult(ov::ResultCode code) {
    engine::log("giftpackage: %d", static_cast<int>(code));
    removeChildByTag(Tag::Background);
    // The pointer is cleared as the field goes. Yes can't read it afterwards, because m_isSent is
    // set and the menu is removed as well.
    std::exchange(m_field, nullptr)->removeFromParent();
    getMenu()->removeFromParent();
    addSprite("result", {.tag = Tag::Result,
                         .z = kResultZOrder,
                         .at = engine::winSize().center(),
                         .image = code == ov::ResultCode::Ok ? "giftpackage-success.png" : "giftpackage-failed.png"});
    if (code == ov::ResultCode::Ok) {
        // The gift has come by mail, and the mailbox opens on the cached list.
        ov::OVNetwork::sharedNetwork()->getGifts(nullptr, {}, true);
    }
    runAfter(kResultSeconds, [this] { hide(); });
}
