/*
 * Puts a message and its buttons into a modal layer and turns a touch or the back key into a yes
 * or no result. `initBox` has to succeed first, since it creates the label that `fitMessage`
 * measures. A touch and the back key both go through `onMenuItemTouch`, which ends in `hide`, and
 * there the spinner gets back the state that `initBox` took from it.
 */
#include "Layer/Common/MessageBox.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"

#include <utility>

namespace {

constexpr float kFontSize = 14;
constexpr float kSmallestFontSize = 9;
constexpr engine::Color3 kMessageColor{9, 31, 62};

} // namespace

bool MessageBox::initBox(AlertType type, std::string_view message, std::string_view section, engine::HAlign alignment) {
    m_type = type;
    if (!initWithName(section))
        return false;
    setKeypadEnabled(true);

    m_messageLabel = engine::Label::create(message, ov::defaultFont(), kFontSize, getSizeForKey("message.size"),
                                           alignment, engine::VAlign::Center);
    m_messageLabel->setPosition(getPointForKey("message.position"));
    m_messageLabel->setColor(kMessageColor);
    addChild(m_messageLabel);
    fitMessage();

    if (type == AlertType::Ok) {
        layout().addButton("ok", Button::Ok);
    } else if (type == AlertType::YesNo) {
        layout().addButton("yes", Button::Yes);
        layout().addButton("no", Button::No);
    }

    // Comes last, so that a failed `initWithName` leaves the spinner as it was.
    m_wasSpinnerVisible = ov::OVSpinner::sharedSpinner()->suspend();
    return true;
}

Layout MessageBox::layout() {
    return {*this, [this](engine::MenuItem* item) { onMenuItemTouch(item); }};
}

void MessageBox::fitMessage() {
    // Starting again from full size lets a shorter text grow back.
    m_messageLabel->setFontSize(kFontSize);
    // Goes down a point at a time from 14 and stops at 9, even if the text still overflows.
    while (m_messageLabel->isOverflowing() && m_messageLabel->getFontSize() > kSmallestFontSize)
        m_messageLabel->setFontSize(m_messageLabel->getFontSize() - 1);
}

void MessageBox::onMenuItemTouch(engine::MenuItem* item) {
    setInputEnabled(false);
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    const auto button = static_cast<Button>(item->getTag());
    hide(button == Button::Ok || button == Button::Yes ? ov::OVBool::true_() : ov::OVBool::false_());
}

void MessageBox::keyBackClicked() {
    // A `NoButtons` box looks for the no button too; where there is none, the key does nothing.
    auto* item = getMenu()->getChildByTag<engine::MenuItem>(m_type == AlertType::Ok ? Button::Ok : Button::No);
    if (item && !covers(*this))
        onMenuItemTouch(item);
}

void MessageBox::hide(engine::Object* result) {
    // The exchange empties the field, so a second `hide` does not resume the spinner again.
    if (const std::optional<bool> wasVisible = std::exchange(m_wasSpinnerVisible, std::nullopt))
        ov::OVSpinner::sharedSpinner()->resume(*wasVisible);
    OVLayerModal::hide(result);
}
