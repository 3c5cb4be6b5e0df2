/*
 * Runs the motion of a pop-up node and fits label text to a width. The two fitting helpers work
 * differently: one narrows the visible part of the texture and leaves the string alone, the other
 * rewrites the string until the label measures narrow enough.
 */
#include "Base/App/LabelEffects.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace app::func {

namespace act = engine::act;

void runLabelEffect(engine::Node* node, float seconds, engine::Point position, float height,
                    std::function<void(engine::Node*)> onEnd, float startScale, float endScale, float xOffset) {
    node->setPosition(position);
    node->setVisible(true);
    node->setScale(startScale);
    node->setOpacity(255);

    // The callback sits behind the fade in the same sequence, so for 2 seconds it waits 1.4, fades
    // for 0.6 and then calls.
    node->runAction(act::sequence({act::delay(0.7f * seconds), act::fadeOut(0.3f * seconds),
                                   onEnd ? act::callWithNode(std::move(onEnd)) : nullptr}));
    node->runAction(act::jumpTo(seconds, position + engine::Point(xOffset, height), height));
    // The scaling runs from 30% to 90% of the time, so it is still going when the fade starts at
    // 70%.
    if (startScale != endScale)
        node->runAction(act::sequence({act::delay(0.3f * seconds), act::scaleTo(0.6f * seconds, endScale)}));
}

bool adjustStringInLabel(engine::Label* label, float maxWidth) {
    if (label->getContentSize().width <= maxWidth)
        return false;
    engine::Rect shown = label->getTextureRect();
    shown.size.width = maxWidth;
    label->setTextureRect(shown);
    return true;
}

void setOneLine(engine::Label* label, std::string_view text, float maxWidth) {
    constexpr std::size_t kMostBytes = 256;
    // Even a cut that only spares the label a huge texture must not fall inside a UTF-8 character.
    std::size_t kept = std::min(text.size(), kMostBytes);
    while (kept < text.size() && kept > 0 && (text[kept] & 0xC0) == 0x80)
        --kept;
    std::string line(text.substr(0, kept));
    // Read as unsigned, the bytes of multi-byte characters are 0x80 or more and stay as they are;
    // newlines and tabs become spaces.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    label->setString(kept < text.size() ? line + "…" : line);
    while (!line.empty() && label->getContentSize().width > maxWidth) {
        // A guess from the excess width saves most of the steps; the cut must not fall inside a UTF-8 character.
        const float share = std::max(maxWidth, 0.f) / label->getContentSize().width;
        // For 40 bytes that measure 200 against a limit of 100, the guess is 21 bytes. The cap at
        // one byte less than before makes each pass shorten the line, so the loop ends, at the
        // latest with the ellipsis alone.
        auto length = std::min(line.size() - 1, static_cast<std::size_t>(share * static_cast<float>(line.size())) + 1);
        while (length > 0 && (line[length] & 0xC0) == 0x80)
            --length;
        line.resize(length);
        label->setString(line + "…");
    }
}

} // namespace app::func
