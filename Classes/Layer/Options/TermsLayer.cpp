/*
 * Gives each document in kDocuments a consent box, a ticked box and a detail button, and closes
 * once all are ticked. The visible one of the two boxes is itself the record of consent:
 * setAgreed() swaps them and isAgreed() reads them.
 */
#include "Layer/Options/TermsLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Util/Device.h"
#include "engine/scene/Director.h"

#include <algorithm>

bool TermsLayer::init() {
    if (!initWithName("terms"))
        return false;
    for (const Document& document : kDocuments) {
        const engine::Point box = getPointForKey("%s.consentPosition", document.name);
        addButton("consent", document.agree, {.at = box});
        // Lies on the same spot as the empty box and starts hidden, so no consent is given at
        // first.
        addButton("consented", document.agreed, {.at = box, .visible = false});
        addButton("detail", document.read, {.at = getPointForKey("%s.detailPosition", document.name)});
    }
    addButton("close", Tag::Close);
    return true;
}

void TermsLayer::setTouchEnabled(bool enabled) {
    ModalScreen::setTouchEnabled(enabled);
    if (auto* page = getChildByTag<engine::Layer>(Tag::Page))
        page->setTouchEnabled(enabled);
}

Screen::Input TermsLayer::onButton(int tag, engine::MenuItem*) {
    const auto touched = static_cast<Tag>(tag);
    for (const Document& document : kDocuments) {
        if (touched == document.agree || touched == document.agreed)
            return setAgreed(document, touched == document.agree);
        // `name` points to a string literal in the constant table, so it is still valid when the
        // player answers.
        if (touched == document.read)
            askYesNo(ov::text(ov::KeyPath("lang.TermsLayer.onMenuItemTouch.%s", document.name)),
                     [name = document.name] { ov::openURL(ov::config().stdStringForKey("url.%s", name)); });
    }
    // Closing without full consent asks first; the second callback, for No, ends the application.
    if (touched == Tag::Close)
        askYesNo(ov::text("lang.TermsLayer.onMenuItemTouch.requirement"), {},
                 [] { engine::Director::instance().end(); });
    return Input::Hold;
}

Screen::Input TermsLayer::setAgreed(const Document& document, bool agreed) {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    getMenu()->getChildByTag(document.agree)->setVisible(!agreed);
    getMenu()->getChildByTag(document.agreed)->setVisible(agreed);
    // Touching a ticked box takes the consent back, so all documents are checked again after each
    // change.
    if (!std::ranges::all_of(kDocuments, [this](const Document& each) { return isAgreed(each); }))
        return Input::Resume;
    hide();
    return Input::Hold;
}

bool TermsLayer::isAgreed(const Document& document) const {
    return getMenu()->getChildByTag(document.agreed)->isVisible();
}
