// A journey is only worth something if it can fail.

#include "Base/UI/OVLayerModal.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace {

using testing::HasSubstr;

TEST(DriverTest, FailsNamingTheLine) {
    const struct {
        const char* script;
        const char* message;
        std::vector<std::string> options;
    } cases[] = {
        {"wait 1\n\n# a comment\nfly 3", "t.journey:4: there is no command \"fly\""},
        {"tap 1", "t.journey:1: write it as: tap X Y"},
        {"wait soon", "t.journey:1: \"soon\" is not a number"},
        {"wait 0.1\nkill\nexpect NoSuchLayer 1", "t.journey:3: NoSuchLayer did not come on top"},
        {"setting s.name \"a # b\"\nexpect-setting s.name a", "t.journey:2: it is \"a # b\""},
        // A server elsewhere keeps its database where the driver cannot count from it, which is no count of none.
        {"expect-accounts 0", "t.journey:1: cannot read the server's database", {"--server", "http://127.0.0.1:1"}},
    };
    const support::TempFolder folder;
    for (const auto& [script, message, options] : cases) {
        // The cases share one file name, which works because the previous driver has been waited
        // for before the script is overwritten.
        engine::writeFileAtomically(folder.getPath() / "t.journey", script);
        support::Process::Command command = {desktop::getInstallFolder() / "quenfall-drive"};
        // The options go between the program and the script's path.
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(folder.getPath() / "t.journey");
        support::Process driver(command);
        EXPECT_EQ(driver.wait(), 1) << script;
        EXPECT_THAT(driver.getOutput(), HasSubstr(message));
    }
}

// A layer whose buttons note their own height when pressed, so that a test can tell two buttons
// with the same tag apart and see the order of the presses.
class Panel : public engine::Layer {
public:
    engine::MenuItem* addButton(int tag, engine::Point place) {
        auto* face = engine::Node::create();
        face->setContentSize({40, 40});
        auto* button = engine::MenuItem::create(
            face, nullptr, nullptr, [this](engine::MenuItem* item) { pressed.push_back(item->getPositionY()); });
        button->setPosition(place);
        auto* menu = engine::Menu::create();
        // A button gets a menu of its own, so the same tag can be given twice within one panel.
        menu->addChild(button, 0, tag);
        addChild(menu);
        return button;
    }

    std::vector<float> pressed;
};

class HarnessTest : public GameTest {};

TEST_F(HarnessTest, PressesOnlyWhatAFingerCouldReach) {
    Panel* panel = show(engine::create<Panel>());
    panel->addButton(1, {100, 50});
    panel->addButton(1, {100, 250});
    // Far to the right and out of view, so it must be reported as if it did not exist, and so must
    // the disabled button 3.
    panel->addButton(2, {900, 100});
    panel->addButton(3, {200, 100})->setEnabled(false);
    // Button 5 comes later and lies just 5 units further right. Both are 40 wide, so it covers the
    // middle of button 4 and takes the touch meant for it.
    panel->addButton(4, {300, 100});
    panel->addButton(5, {305, 100});

    press<Panel>(1);
    press<Panel>(1, 1);
    EXPECT_THAT(harness().press("Panel", 2).value_or(""), HasSubstr("no button 2"));
    EXPECT_THAT(harness().press("Panel", 3).value_or(""), HasSubstr("no button 3"));
    EXPECT_THAT(harness().press("Panel", 4).value_or(""), HasSubstr("does not reach button 4"));
    // Of the two buttons with tag 1 the upper one comes first, although it was added second, and
    // index 1 means the lower. The refused presses have left no entry.
    EXPECT_THAT(panel->pressed, testing::ElementsAre(250, 50));
}

TEST_F(HarnessTest, SeesWhatIsOnTopAndWhatWentMissing) {
    Panel* panel = show(engine::create<Panel>());
    auto* label = engine::Label::create("Two\nlines", "text.ttf", 12);
    panel->addChild(label);
    EXPECT_EQ(support::findOnTop("Panel"), panel);
    // The line break in the label matches a space in the text looked for.
    EXPECT_TRUE(support::isTextVisible("Two lines"));
    label->setPositionX(-200);
    EXPECT_FALSE(support::isTextVisible("Two"));

    auto* dialog = engine::create<ov::OVLayerModal>();
    panel->getParent()->addChild(dialog, 1);
    // The panel is still in the scene, but a layer with a higher order now covers it and it no
    // longer counts as on top.
    EXPECT_EQ(support::findOnTop("Panel"), nullptr);
    // The name asked for is not the dialog's full type name, OVLayerModal, and still has to find
    // it.
    EXPECT_EQ(support::findOnTop("OVLayer"), dialog);

    // The sprite itself is not used. It is made for the report that its picture is missing.
    engine::Sprite::create("never-drawn.png");
    EXPECT_THAT(takeProblems(), testing::ElementsAre("missing picture never-drawn.png"));
}

} // namespace
