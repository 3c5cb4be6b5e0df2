/*
 * Sends touches and back keys through the stage and compares who heard what, in order. Listeners
 * and menu buttons write to one shared string, `heard`, which `take` empties, so a check sees only
 * what happened since the last one. Listeners turn on their touches as they are made, so adding
 * one to the stage is enough.
 */
#include "StageTest.h"
#include "engine/ui/Menu.h"

using namespace engine;
using enum host::TouchPhase;

namespace {

/// Notes what it hears as its name followed by + (began), ~ (moved), - (ended), x (cancelled) or < (back).
class Listener : public Layer {
public:
    Listener(char name, std::string& heard, TouchMode mode, int priority = 0) : m_name(name), m_heard(heard) {
        setTouchMode(mode);
        setTouchPriority(priority);
        Layer::setTouchEnabled(true);
    }

    // `note` returns true so that the touch is written down first and then claimed only if it lies
    // left of 100.
    bool onTouchBegan(const Touch& touch) override { return note('+') && touch.location.x < 100; }
    void onTouchMoved(const Touch&) override { note('~'); }
    void onTouchEnded(const Touch&) override { note('-'); }
    void onTouchCancelled(const Touch&) override { note('x'); }
    void keyBackClicked() override {
        note('<');
        if (onBack)
            onBack();
    }

    std::function<void()> onBack;

private:
    bool note(char event) {
        m_heard += {m_name, event};
        return true;
    }

    char m_name;
    std::string& m_heard;
};

class InputTest : public StageTest {
protected:
    MenuItem* addButton(Menu* menu, char name, Point position) {
        Node* face = Node::create();
        face->setContentSize({40, 20});
        // The second face is an empty node, so a pressed button shows nothing; `heard` is reached
        // through the fixture, which has to outlive the item.
        MenuItem* item = MenuItem::create(face, Node::create(), nullptr, [=, this](MenuItem*) { heard += name; });
        item->setPosition(position);
        menu->addChild(item);
        return item;
    }

    std::string take() { return std::exchange(heard, {}); }

    std::string heard;
};

} // namespace

TEST_F(InputTest, ClaimersComeFirstAndMaySwallow) {
    add<Listener>('o', heard, TouchMode::Observe, -9);
    add<Listener>('s', heard, TouchMode::ClaimAndSwallow);
    add<Listener>('c', heard, TouchMode::Claim, -1);
    touch(Began, {50, 50}, 1);
    touch(Began, {200, 50}, 2);
    // The first touch is claimed by both and swallowed by "s", so "o" misses it. The second, at
    // 200, is refused by both and reaches "o", whose priority of -9 does not put it ahead of
    // claimers.
    EXPECT_EQ(take(), "c+s+c+s+o+");
    touch(Moved, {60, 50}, 2);
    touch(Ended, {60, 50}, 1);
    touch(Ended, {60, 50}, 1);
    // The second end of touch 1 finds nobody left to tell.
    EXPECT_EQ(take(), "o~c-s-");
    host::enterBackground();
    tap({50, 50});
    host::enterForeground();
    // Touch 2 was still down, so entering the background cancels it; the tap in the background is
    // dropped.
    EXPECT_EQ(take(), "ox");
}

TEST_F(InputTest, ALayerHearsOnlyWholeTouches) {
    auto* early = add<Listener>('e', heard, TouchMode::Observe);
    touch(Began, {50, 50});
    early->setTouchEnabled(false);
    add<Listener>('l', heard, TouchMode::Observe);
    touch(Moved, {60, 50});
    touch(Ended, {60, 50});
    // Switching off cancels the touch under way, and the late layer hears nothing of a touch whose
    // start it missed.
    EXPECT_EQ(take(), "e+ex");

    director.replaceScene(Scene::create(), 1);
    tap({50, 50});
    EXPECT_EQ(take(), "") << "a fade ignores input";
}

TEST_F(InputTest, OneBackKeyClosesOneDialog) {
    auto* page = add<Listener>('p', heard, TouchMode::Observe);
    auto* dialog = add<Listener>('d', heard, TouchMode::Observe);
    dialog->setKeypadEnabled(true);
    dialog->onBack = [&] {
        // The page starts listening while the key is being handled, yet must not get this same
        // press.
        page->setKeypadEnabled(true);
        // The dialog goes from within its own callback, so it has to live until that returns.
        dialog->removeFromParent();
    };
    host::backKey();
    EXPECT_EQ(take(), "d<");
    host::backKey();
    EXPECT_EQ(take(), "p<");
}

TEST_F(InputTest, AMenuFiresTheButtonUnderTheLiftingFinger) {
    add<Listener>('o', heard, TouchMode::Observe);
    Menu* menu = add<Menu>();
    MenuItem* a = addButton(menu, 'A', {100, 100});
    MenuItem* b = addButton(menu, 'B', {130, 100});
    touch(Began, {90, 100});
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    touch(Moved, {115, 100});
    // Faces are 40 wide, so A covers 80 to 120 and B 110 to 150; at 115 they overlap, and B was
    // added later.
    EXPECT_TRUE(b->isSelected() && !a->isSelected()) << "the topmost one wins";
    touch(Ended, {115, 100});
    EXPECT_EQ(take(), "B");

    b->setEnabled(false);
    tap({115, 100});
    EXPECT_EQ(take(), "A");

    touch(Began, {90, 100});
    touch(Moved, {300, 100});
    touch(Ended, {300, 100});
    scene->setVisible(false);
    tap({90, 100});
    // Lifting the finger away from both buttons fires neither. Once the scene is hidden the menu
    // takes no touch, and the observer hears the tap.
    EXPECT_EQ(take(), "o+o-");
}

TEST_F(InputTest, AMenuLetsGoWhenSwitchedOffOrRobbedOfItsButton) {
    Menu* menu = add<Menu>();
    MenuItem* a = addButton(menu, 'A', {100, 100});
    touch(Began, {100, 100});
    menu->setTouchEnabled(false);
    EXPECT_FALSE(a->isSelected());
    menu->setTouchEnabled(true);
    touch(Moved, {101, 100});
    // The menu lost this touch when it was switched off, so the rest of it fires nothing.
    touch(Ended, {101, 100});

    touch(Began, {100, 100});
    a->removeFromParent();
    wait(kFrame);
    touch(Ended, {100, 100});
    EXPECT_EQ(take(), "");
}
