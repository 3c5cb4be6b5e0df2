/*
 * Builds the two pages of a book from keys made with its noun, and keeps the grid and the card in
 * step. A derived book calls initBook first, then addGrid, and must put a child tagged Card in
 * place before the first touch. A touch on an entry flips that card, and changeCard swaps the
 * picture and redraws the marks halfway through the call.
 */
#include "Layer/Book/BookLayer.h"

#include "Base/Core/OVInt.h"
#include "Base/Sprite/ResourceManager.h"
#include "Layer/Common/CardFlip.h"

namespace {

// Works for grid entries only: addGrid hands each of them its number as an OVInt, and the close
// button carries none.
int entryOf(const engine::Node* button) {
    return button->getUserObject<ov::OVInt>()->getValue();
}

} // namespace

bool BookLayer::initBook(std::string_view name, std::string_view noun) {
    m_noun = noun;
    if (!initWithName(name))
        return false;
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(getCStringForKey("sheet"));
    addButton("close", Tag::Close);
    return true;
}

void BookLayer::addGrid(const std::vector<int>& entries, int places) {
    const engine::Rect viewport = getRectForKey("%ss.rect", m_noun);
    // Moves the origin from the middle of the viewport to its left edge: a viewport 200 wide gives
    // -100.
    const engine::Point toLeftEdge(-viewport.size.width / 2, 0);
    ScrollList* grid = addList(Tag::Grid, {.viewport = viewport,
                                           .rowCount = places,
                                           .rowHeight = getFloatForKey("%ss.%sYDistance", m_noun, m_noun),
                                           .offset = toLeftEdge + getPointForKey("%ss.offset", m_noun),
                                           .columns = std::max(getIntForKey("%ss.%sPerRow", m_noun, m_noun), 1),
                                           .columnDistance = getFloatForKey("%ss.%sXDistance", m_noun, m_noun)});
    m_buttons.clear();
    // The place counts positions while the entry is the number shown there, so the list {13, 14}
    // puts entry 13 in place 0.
    for (int place = 0; const int entry : entries) {
        const std::string picture = pictureOf(entry, false);
        // Not the noun's element, whose picture keys are formats.
        m_buttons.push_back(in(grid).addButton("entry", Tag::Entry,
                                               {.at = grid->row(place++).positionOf(m_noun),
                                                .image = picture,
                                                .pressedImage = picture,
                                                .carries = ov::OVInt::create(entry)}));
    }
    addScrollBar(grid, Tag::ScrollBar);
}

std::string BookLayer::pictureOf(int entry, bool isSelected) const {
    // Not being found outranks being selected, so a greyed entry stays grey while its card is
    // open.
    const char* look = !isFound(entry) ? "imageDisabled" : isSelected ? "imageSelected" : "image";
    return formatted(ov::KeyPath("%s.%s", m_noun, look), entry);
}

void BookLayer::changeCard(int entry) {
    // Redraws each button, which also clears the previous mark without having to remember where it
    // was.
    for (engine::MenuItem* button : m_buttons)
        button->setNormalImage(makeSprite(pictureOf(entryOf(button), entryOf(button) == entry)));
    // The old card goes first, so that looking up the tag afterwards finds the new one.
    removeChildByTag(Tag::Card);
    addSprite("card", {.tag = Tag::Card, .image = formatted("card.image", entry)});
}

Screen::Input BookLayer::onButton(int tag, engine::MenuItem* item) {
    if (static_cast<Tag>(tag) == Tag::Close) {
        hide();
        return Input::Hold;
    }
    // The first argument is the card now showing; the callback replaces it and returns its
    // successor for the rest of the flip.
    flipCard(getChildByTag(Tag::Card), [this, entry = entryOf(item)] {
        changeCard(entry);
        return getChildByTag(Tag::Card);
    });
    return Input::Resume;
}
