/*
 * A one-line text field that is edited at its end. Typing, deleting and a new length limit all go
 * through setText(), which cleans and cuts the text and then has refresh() bring the label up to
 * date. A touch inside takes the focus, while confirming or leaving the scene drops it. The caret
 * is drawn only with the focus, timed by update().
 */
#include "engine/ui/EditBox.h"

#include "engine/render/Renderer.h"
#include "text/Utf8.h"
#include "ui/Visibility.h"

namespace engine {
namespace {

constexpr float kFontShareOfHeight = 0.52f;
constexpr float kLargestFontUnits = 18;
constexpr float kMarginShareOfHeight = 0.28f;
constexpr float kCaretWidthUnits = 1;
constexpr float kCaretBlinkSeconds = 1;
constexpr std::uint8_t kPlaceholderOpacity = 110;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

EditBox::EditBox(Size size, NineSlice* background)
    : m_label(Label::create("", "", std::min(size.height * kFontShareOfHeight, kLargestFontUnits))) {
    setPositionedByCorner(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setTouchMode(TouchMode::ClaimAndSwallow);
    setTouchEnabled(true);

    if (background) {
        // The lower order puts the background beneath the label.
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background, -1);
    }
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition({size.height * kMarginShareOfHeight, size.height / 2});
    m_label->setColor(kBlack);
    addChild(m_label);
}

EditBox* EditBox::create(Size size, NineSlice* background) {
    return engine::create<EditBox>(size, background);
}

void EditBox::setText(std::string_view text) {
    // Decoding makes a copy first, so the argument may view m_text itself, as it does when
    // setMaxLength() calls.
    std::u32string characters = text::decodeUtf8(text);
    std::erase_if(characters, isControl);
    // The limit counts code points, not bytes; npos keeps them all.
    m_text = text::encodeUtf8(characters.substr(0, m_maxLength));
    refresh();
}

void EditBox::setPlaceholder(std::string_view text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setTextColor(Color3 color) {
    m_label->setColor(color);
}

void EditBox::setMaxLength(int characters) {
    // A negative number lifts the limit. Setting the text again cuts what is already too long.
    m_maxLength = characters < 0 ? std::string::npos : std::size_t(characters);
    setText(m_text);
}

void EditBox::insertText(std::string_view utf8) {
    // Whatever passes the length limit is cut from the end, so a full field ignores typing.
    setText(m_text + std::string(utf8));
}

void EditBox::deleteBackward() {
    const std::u32string characters = text::decodeUtf8(m_text);
    // Removes one code point, so an accent stored as a character of its own goes before its
    // letter.
    if (!characters.empty())
        setText(text::encodeUtf8(characters.substr(0, characters.size() - 1)));
}

void EditBox::confirmText() {
    dropFocus();
    // A copy, since the callback may replace itself.
    if (const auto onReturn = m_onReturn)
        onReturn(this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!isShown(this) || !Rect({}, getContentSize()).contains(convertToNodeSpace(touch.location)))
        return false;
    takeFocus();
    // Restarts the blink so that the caret is visible at once.
    m_caretSeconds = 0;
    return true;
}

void EditBox::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void EditBox::onExit() {
    // Without this, the focus would stay with a field that is no longer in the scene.
    dropFocus();
    Layer::onExit();
}

void EditBox::update(float dt) {
    // Wraps the time to stay below one blink.
    m_caretSeconds = std::fmod(m_caretSeconds + dt, kCaretBlinkSeconds);
}

void EditBox::refresh() {
    m_caretSeconds = 0;
    m_label->setString(m_text.empty() ? m_placeholder : m_text);
    m_label->setOpacity(m_text.empty() ? kPlaceholderOpacity : 255);

    // A text too long for the field shows its end, where the typing is.
    const Size whole = m_label->getTexture()->getContentSize();
    // The label's x is the left margin, and the same is kept free on the right.
    const float room = std::max(0.f, getContentSize().width - 2 * m_label->getPositionX());
    const float shown = std::min(whole.width, room);
    // With 72 units of room, a text 150 wide shows the part from 78 to 150. A placeholder is cut
    // at its end instead.
    m_label->setTextureRect({m_text.empty() ? 0 : whole.width - shown, 0, shown, whole.height});
}

void EditBox::draw(Renderer& renderer, const Transform& toWorld) {
    // The caret is lit for the first half of each blink.
    if (!hasFocus() || m_caretSeconds > kCaretBlinkSeconds / 2)
        return;
    // Stands just left of the placeholder, or at the right edge of the visible part of the text.
    const float x = m_text.empty() ? m_label->getPositionX() - kCaretWidthUnits : m_label->getBoundingBox().maxX();
    const float height = m_label->getFontSize();
    const Rect caret(x, m_label->getPositionY() - height / 2, kCaretWidthUnits, height);
    renderer.fillRect(toWorld.apply(caret), m_label->getColor(), 255);
}

} // namespace engine
