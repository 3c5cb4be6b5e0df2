/*
 * Checks labels by what they draw and report: the red outline is measured in pixels of a
 * screenshot, while cutting and the pop-up effect are read from the label's own properties.
 */
#include "Base/UI/OVLabelTTF.h"

#include "Base/App/LabelEffects.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using ov::OVLabelTTF;
using OVLabelTTFTest = GameTest;

constexpr engine::Color3 kRed{255, 0, 0};

int countRedPixels(const engine::Screenshot& picture) {
    int count = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
        count += picture.rgba[i] > 200 && picture.rgba[i + 1] < 60;
    return count;
}

TEST_F(OVLabelTTFTest, TheOutlineFollowsTheTextWhateverStateTheLabelIsIn) {
    // The trailing space matters: setString() adds one to a stroked label, so "Wide words" set
    // later gives the same text and can be compared pixel for pixel.
    OVLabelTTF* label = show(OVLabelTTF::createWithStroke("Wide words ", ov::defaultFont(), 24, 2, kRed));
    label->setPosition({240, 160});
    const int wide = countRedPixels(harness().capture());
    EXPECT_GT(wide, 1000);

    label->setString("i");
    EXPECT_EQ(label->getString(), "i ");
    EXPECT_LT(countRedPixels(harness().capture()), wide / 5);

    // The outline is rebuilt while the label is enlarged and invisible. Neither state may be baked
    // into it, so the count must return exactly to its old value.
    label->setScale(3);
    label->setOpacity(0);
    label->setString("Wide words");
    EXPECT_EQ(countRedPixels(harness().capture()), 0) << "the outline fades with the text";
    label->setScale(1);
    label->setOpacity(255);
    EXPECT_EQ(countRedPixels(harness().capture()), wide);

    // The reference keeps the old outline alive; otherwise a new one could get the same address
    // and pass the comparison.
    const engine::Ref<engine::Node> outline = label->getChildren().front();
    label->setString("Wide words");
    EXPECT_EQ(label->getChildren().front(), outline) << "the same text is not stamped again";
}

TEST_F(OVLabelTTFTest, CutsOnlyALabelThatIsTooWide) {
    OVLabelTTF* label = OVLabelTTF::create("A rather long name", ov::defaultFont(), 20);
    const engine::Size size = label->getContentSize();
    // A label exactly as wide as the limit isn't cut.
    EXPECT_FALSE(app::func::adjustStringInLabel(label, size.width));
    EXPECT_TRUE(app::func::adjustStringInLabel(label, 100));
    EXPECT_EQ(label->getTextureRect(), engine::Rect(0, 0, 100, size.height));

    // A recycled row may be given the name that it shows already.
    for (int time = 0; time < 2; ++time) {
        label->setString("A rather long name");
        EXPECT_TRUE(app::func::adjustStringInLabel(label, 100));
    }
}

TEST_F(OVLabelTTFTest, APopUpJumpsGrowsAndFades) {
    OVLabelTTF* label = show(OVLabelTTF::create("+5", ov::defaultFont(), 20));
    engine::Node* ended = nullptr;
    app::func::runLabelEffect(
        label, 1, {100, 100}, 40, [&](engine::Node* node) { ended = node; }, 1, 2, 10);
    wait(0.6f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getScale(), 1.5f, 0.05f);
    // The label ends at 100 + 40 = 140 but is above 150 here, so it follows an arc and comes down
    // again.
    EXPECT_GT(label->getPositionY(), 150);
    wait(0.45f);
    EXPECT_EQ(ended, label);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_THAT(label->getPosition(), support::IsAt(110, 140));
}

} // namespace
