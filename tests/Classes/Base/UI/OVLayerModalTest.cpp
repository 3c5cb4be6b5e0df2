/*
 * Checks how dialogs take input away from the page below and give it back, and how scenes set up
 * background and music. A dialog goes one step above the highest layer and remembers the layer
 * whose input it switched off; hide() runs the callback first and then restores that layer.
 * Settings are looked up by the layer's name, so a test has to configure them before it calls
 * named().
 */
#include "Base/UI/OVLayerModal.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Core/OVBool.h"
#include "Base/UI/Boxes.h"
#include "Base/UI/OVLayerScene.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using ov::OVLayer;
using ov::OVLayerModal;

template <class Layer>
Layer* named(std::string_view name) {
    auto* layer = engine::create<Layer>();
    layer->initWithName(name);
    return layer;
}

class OVLayerModalTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_page = named<OVLayer>("page");
        m_page->setZOrder(5);
        m_page->setInputEnabled(true);
        auto* button = ov::nodeutil::getBoxMenuItemSprite(40, 40, engine::kWhite, 1, "Go", engine::kBlack, 12,
                                                          [this](engine::MenuItem*) { ++m_pagePresses; });
        button->setPosition({30, 30});
        m_page->getMenu()->addChild(button);
        show(m_page);
    }

    OVLayer* m_page = nullptr;
    int m_pagePresses = 0;
};

TEST_F(OVLayerModalTest, BorrowsTheInputOfTheFirstTopLayer) {
    // A second layer with the same order of 5: the dialog has to pick the one that was added
    // first.
    m_page->getParent()->addChild(OVLayer::create(), 5);
    // Holds the dialog past its removal from the stage, since the checks below still read it.
    const engine::Ref dialog = named<OVLayerModal>("dialog");
    std::vector<engine::Object*> results;
    dialog->setLambda([&](engine::Object* result) {
        results.push_back(result);
        // The page gets its input back only after the callback. Calling hide() again from inside
        // must not run the callback twice, so there is a single result.
        EXPECT_FALSE(m_page->isTouchEnabled());
        dialog->hide();
    });
    dialog->show();
    EXPECT_EQ(dialog->getZOrder(), 6);
    EXPECT_EQ(dialog->getDisabledLayer(), m_page);
    EXPECT_FALSE(m_page->isKeypadEnabled());

    dialog->hide(ov::OVBool::true_());
    EXPECT_THAT(results, testing::ElementsAre(ov::OVBool::true_()));
    EXPECT_TRUE(m_page->isTouchEnabled() && m_page->isKeypadEnabled());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(OVLayerModalTest, ADialogOpenedByAClosingOneStillShieldsThePage) {
    auto* first = named<OVLayerModal>("first");
    auto* second = named<OVLayerModal>("second");
    first->show([second] { second->show(); });
    first->hide();
    // The callback runs while the first dialog is still in place at 6, hence 7. The page is
    // disabled at that moment, so the second dialog has no layer to remember.
    EXPECT_EQ(second->getZOrder(), 7);
    EXPECT_EQ(second->getDisabledLayer(), nullptr);

    tap(30, 30);
    // The first dialog has given the page its input back by now, so it is the second dialog itself
    // that keeps the tap from the button.
    EXPECT_EQ(m_pagePresses, 0);
    second->hide();
    tap(30, 30);
    EXPECT_EQ(m_pagePresses, 1);
}

TEST_F(OVLayerModalTest, DrawsAShadowOnlyWhenConfigured) {
    support::configure("layer.shaded", R"({"shadowOpacity": 0.5})");
    EXPECT_EQ(named<OVLayerModal>("bare")->getChildren().size(), 1u);
    const engine::Node* shadow = named<OVLayerModal>("shaded")->getChildren().front();
    EXPECT_EQ(shadow->getBoundingBox(), engine::Rect(0, 0, 480, 320));
    // 0.5 * 255 = 127.5 is cut to 127.
    EXPECT_EQ(shadow->getOpacity(), 127);
}

using OVLayerSceneTest = GameTest;

TEST_F(OVLayerSceneTest, StartsItsMusicUnlessThatPlaysAlready) {
    support::configure("scene.loud", R"({"musicIndex": 3, "backgroundColor": "1,2,3", "backgroundImage": "rays.png"})");
    engine::Audio& audio = engine::Audio::instance();
    const auto& children = named<ov::OVLayerScene>("loud")->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->getColor(), (engine::Color3{1, 2, 3}));
    // A scene without a music index leaves the current music playing.
    named<ov::OVLayerScene>("silent");
    EXPECT_EQ(audio.getMusicFile(), "bgm-3.ogg");

    // This bypasses OVAudio, which still remembers number 3 and so starts nothing for the next
    // scene. stopMusic() clears that memory, and the same scene then starts its music again.
    audio.playMusic("bgm-1.ogg", true);
    named<ov::OVLayerScene>("loud");
    EXPECT_EQ(audio.getMusicFile(), "bgm-1.ogg") << "the same number restarts nothing";
    ov::OVAudio::sharedAudio()->stopMusic();
    named<ov::OVLayerScene>("loud");
    EXPECT_EQ(audio.getMusicFile(), "bgm-3.ogg");
}

} // namespace
