/*
 * Opens the vehicle book and the monster book in a logged-in game and checks which entries their
 * grids list, which pictures the entries and the card show, and that choosing an entry changes
 * both. The helpers read the children of the grid's menu in order, so an index into buttonsOf is a
 * button's place in that menu. Both tests finish by calling changeCard for each entry, which also
 * runs the cards that no tap reached.
 */
#include "Base/Core/OVInt.h"
#include "Layer/Book/MonsterBookLayer.h"
#include "Layer/Book/VehicleBookLayer.h"
#include "support/OnlineTest.h"

using Tag = BookLayer::Tag;

class BookTest : public OnlineTest {
protected:
    static std::vector<engine::MenuItem*> buttonsOf(BookLayer* book) {
        std::vector<engine::MenuItem*> buttons;
        for (engine::Node* child : book->getChildByTag<ov::OVLayer>(Tag::Grid)->getMenu()->getChildren())
            buttons.push_back(dynamic_cast<engine::MenuItem*>(child));
        return buttons;
    }

    static int entryOf(const engine::Node* button) { return button->getUserObject<ov::OVInt>()->getValue(); }

    // Compares the texture and the rectangle within it, because two frames of one sheet can share
    // a texture.
    static bool isPicture(const engine::Node* node, std::string_view picture) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        const engine::Sprite* wanted = Layout::makeSprite(picture);
        return sprite->getTexture() == wanted->getTexture() && sprite->getTextureRect() == wanted->getTextureRect();
    }
};

TEST_F(BookTest, TheVehicleBookLeadsWithTheFamiliesAndGreysWhatIsNotOwned) {
    // Type 24 is owned, yet the expected list has no entry for it: its 25 entries are the types 0
    // to 25 without 24.
    logIn({{"i.vehicle.maxIndex", "3"},
           {"i.vehicle0.type", "14"},
           {"i.vehicle1.type", "24"},
           {"i.vehicle2.type", "20"},
           {"i.vehicle3.type", "8"}});
    // Vehicle 2 is of type 20, whose entry is expected to show the unfound picture further down,
    // although the type is among those logged in.
    data().setBreedVehicleIndex(2);
    BookLayer* book = show(VehicleBookLayer::create());
    shot("rides-blank");
    const std::vector<engine::MenuItem*> buttons = buttonsOf(book);
    std::vector<int> types;
    std::ranges::transform(buttons, std::back_inserter(types), entryOf);
    EXPECT_THAT(types, testing::ElementsAre(13, 14, 20, 25, 6, 8, 11, 15, 17, 18, 19, 21, 23, 0, 1, 2, 3, 4, 5, 7, 9,
                                            10, 12, 16, 22));

    press<BookLayer>(Tag::Entry, 1);
    wait(0.4f);
    shot("rides");
    EXPECT_TRUE(isPicture(buttons[1]->getNormalImage(), "#ride-book-14-selected.png"));
    // Choosing another entry must also give the entry chosen before, type 14, its plain picture
    // back.
    press<BookLayer>(Tag::Entry, 2);
    wait(0.4f);
    EXPECT_TRUE(isPicture(buttons[1]->getNormalImage(), "#ride-book-14.png"));
    EXPECT_TRUE(isPicture(buttons[2]->getNormalImage(), "#ride-book-20-unfound.png"));
    EXPECT_TRUE(isPicture(book->getChildByTag(Tag::Card), "ride-book-card-20.png"));
    for (const int type : types)
        book->changeCard(type);
}

TEST_F(BookTest, TheMonsterBookScrollsToItsLastCard) {
    MonsterBookLayer::create()->show();
    BookLayer* book = expect<MonsterBookLayer>();
    shot("monsters");
    drag({120, 40}, {120, 300});
    wait(0.5f);
    // Read after the drag and the wait, since the last button's centre moves with the list.
    const engine::Point last = support::centerOf(*buttonsOf(book).back());
    tap(last.x, last.y);
    wait(0.4f);
    shot("monsters-end");
    EXPECT_TRUE(isPicture(book->getChildByTag(Tag::Card), "monster-book-card-36.png"));
    for (int monster = 0; monster < MonsterBookLayer::kMonsterCount; ++monster)
        book->changeCard(monster);
    back();
    expectGone<MonsterBookLayer>();
}
