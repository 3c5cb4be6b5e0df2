/*
 * Drives edit boxes by touch and host text input, and checks nine-slice pictures by their pixels.
 * A tap gives a box the focus, the host then passes it text, and confirming or removing the box
 * ends the input.
 */
#include "engine/ui/EditBox.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

class EditBoxTest : public DrawingTest {
protected:
    static void tap(Point point) {
        for (const auto phase : {host::TouchPhase::Began, host::TouchPhase::Ended})
            host::touch(phase, 0, Director::instance().getView().designToSurface(point));
    }
};

TEST_F(EditBoxTest, TakesTypingAfterATouchCountingCharactersNotBytes) {
    EditBox* box = put(EditBox::create({80, 20}, NineSlice::create("white.png")), {20, 20});
    std::vector<std::string> confirmed;
    box->setOnReturn([&](EditBox* sender) { confirmed.push_back(sender->getText()); });
    box->setMaxLength(4);
    // The box covers (20, 20) to (100, 40), so this tap misses it.
    tap({10, 10});
    EXPECT_FALSE(host::wantsText());

    tap({30, 30});
    host::insertText("é\n王子");
    host::deleteBackward();
    host::insertText("abc");
    host::confirmText();
    // The line break is dropped and the deletion takes 子 away, which leaves two characters; the
    // limit of 4 then lets in only "ab".
    EXPECT_THAT(confirmed, testing::ElementsAre("é王ab"));
    EXPECT_FALSE(host::wantsText());

    tap({30, 30});
    EXPECT_TRUE(host::wantsText());
    box->removeFromParent();
    EXPECT_FALSE(host::wantsText());
}

TEST_F(EditBoxTest, ALongTextStaysInsideTheField) {
    EditBox* box = put(EditBox::create({60, 20}, nullptr), {30, 30});
    box->setTextColor(kWhite);
    box->setText("a name far too long for it");
    draw();
    // The box runs from 30 to 90, so the ink is expected about 6 units inside either end.
    EXPECT_NEAR(inkBounds().minX(), 36, 3);
    EXPECT_NEAR(inkBounds().maxX(), 84, 3);
}

using NineSliceTest = DrawingTest;

TEST_F(NineSliceTest, StretchesItsMiddleAndKeepsItsCorners) {
    writePicture(files.path("panel.png"), 30, 30,
                 [](int x, int y) { return x < 10 && y < 10 ? 0xFF0000FF : 0x0000FFFF; });
    put(NineSlice::create("panel.png"))->setContentSize({100, 60});
    draw();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 100, 60));
    // The red corner is 10 pixels, or 5 units, and must stay so: it ends at x = 5 and y = 55.
    // Stretched with the whole picture it would cover all three points.
    EXPECT_THAT(colorAt({4, 56}), IsColor(kRed));
    EXPECT_THAT(colorAt({10, 56}), IsColor(kBlue));
    EXPECT_THAT(colorAt({4, 50}), IsColor(kBlue));
}

} // namespace
