/*
 * Drives the message boxes, the spinner and the loading overlay as a player would, with button
 * presses, touches, the back key and waiting. Boxes opened through the fixture append their result
 * to m_results as they close, so one list shows both the answers and their order. The spinner
 * tests check how a box hides a running spinner and when it returns. The overlay is one shared
 * object, so its tests look for anything left behind from one showing to the next.
 */
#include "Layer/Common/Alerts.h"

#include "Base/Device/OVSpinner.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Common/ImageAlertLayer.h"
#include "Layer/Common/LoadingLayer.h"
#include "Layer/Common/ServerReply.h"
#include "support/GameTest.h"
#include "support/Trees.h"

#include <set>

namespace {

using Button = MessageBox::Button;
using ov::OVBool;
using testing::ElementsAre;

class AlertsTest : public GameTest {
protected:
    // Shows the box and records what it answers. A box that closes without an answer still adds an
    // entry, a null one, so the length of m_results tells how many boxes have closed.
    template <class Box>
    Box* open(Box* box) {
        box->show([this](engine::Object* result) { m_results.push_back(result); });
        return box;
    }

    AlertWithSpriteLayer* openSpriteBox(TouchCloseType type) {
        auto* box = open(AlertWithSpriteLayer::create(AlertType::NoButtons, "Hello", "alert"));
        box->setTouchCloseType(type);
        return box;
    }

    static bool isSpinning() { return ov::OVSpinner::sharedSpinner()->isVisible(); }

    std::vector<engine::Object*> m_results;
};

TEST_F(AlertsTest, ButtonsAndTheBackKeyAnswerYesOrNo) {
    open(AlertLayer::create(AlertType::YesNo, "Sure?"));
    press<AlertLayer>(Button::Yes);
    open(ImageAlertLayer::create(AlertType::YesNo, "Sure?"));
    press<ImageAlertLayer>(Button::No);
    // The back key answers false for YesNo and true for Ok. The NoButtons box ignores it and adds
    // no result, which is why it comes last: it stays open on top.
    for (const AlertType type : {AlertType::YesNo, AlertType::Ok, AlertType::NoButtons}) {
        open(AlertLayer::create(type, "Sure?"));
        back();
    }
    EXPECT_THAT(m_results, ElementsAre(OVBool::true_(), OVBool::false_(), OVBool::false_(), OVBool::true_()));
}

TEST_F(AlertsTest, TheBackKeyClosesOneBoxOfAChain) {
    std::string closed;
    showAlert("Below", [&] { closed += "below "; });
    // The first back closes "First", whose callback opens "Second"; the next back closes "Second".
    // "Below" must survive both, so one key press never reaches a box under the one it closed.
    showAlert("First", [&] { showAlert("Second", [&] { closed += "second "; }); });
    back();
    back();
    EXPECT_EQ(closed, "second ");
    back();
    EXPECT_EQ(closed, "second below ");
}

TEST_F(AlertsTest, EveryWayOfClosingRestoresTheSpinner) {
    // The four ways are a direct hide, the timer, a button and a touch outside the buttons.
    const std::function<void(AlertWithSpriteLayer*)> ways[] = {
        [](auto* box) { box->hide(); },
        [](auto* box) { box->startShowAction(0.1f); },
        [this](auto*) { press<AlertLayer>(Button::Ok); },
        [this](auto*) { tap(10, 10); },
    };
    showSpinner();
    for (const auto& close : ways) {
        auto* box = open(AlertWithSpriteLayer::create(AlertType::Ok, "Hello", "alert"));
        box->setTouchCloseType(TouchCloseType::Grow);
        EXPECT_FALSE(isSpinning());
        // Waits past the first half second, in which a sprite box ignores touches, or the tap at
        // (10, 10) would do nothing.
        wait(0.6f);
        close(box);
        expectGone<AlertLayer>();
        EXPECT_TRUE(isSpinning());
    }
}

// With two boxes open, closing the upper one must not bring the spinner back while the lower one
// still hides it. The first pass leaves the spinner showing, so in the second pass a single
// hideSpinner has to end both showSpinner calls.
TEST_F(AlertsTest, TheSpinnerComesBackOnlyIfItsRequestIsStillUnderWay) {
    for (const bool hasEnded : {false, true}) {
        showSpinner();
        auto* lower = open(AlertLayer::create(AlertType::Ok, "Hello"));
        auto* upper = open(AlertLayer::create(AlertType::Ok, "Again"));
        if (hasEnded)
            hideSpinner();
        upper->hide();
        EXPECT_FALSE(isSpinning());
        lower->hide();
        EXPECT_EQ(isSpinning(), !hasEnded);
    }
}

TEST_F(AlertsTest, APlainBoxWaitsForARequestThatStartedUnderIt) {
    open(AlertLayer::create(AlertType::Ok, "Hello"));
    showSpinner();
    // The spinner began after the box opened and now blocks it, so the back key closes nothing and
    // no result is recorded.
    back();
    EXPECT_THAT(m_results, ElementsAre());
}

TEST_F(AlertsTest, ASpriteBoxClosesAtATouchAfterHalfASecond) {
    for (const TouchCloseType type : {TouchCloseType::AtOnce, TouchCloseType::Squash, TouchCloseType::Grow}) {
        openSpriteBox(type);
        // The tap at 0.4 s comes too early and is ignored; the one at 0.6 s counts. AtOnce is gone
        // immediately, while Squash and Grow first play their closing motion, which must end
        // within the next 0.2 s.
        wait(0.4f);
        tap(10, 10);
        wait(0.2f);
        ASSERT_TRUE(find<AlertLayer>());
        tap(10, 10);
        EXPECT_EQ(find<AlertLayer>() == nullptr, type == TouchCloseType::AtOnce);
        wait(0.2f);
    }
    EXPECT_THAT(m_results, ElementsAre(nullptr, nullptr, nullptr));
}

TEST_F(AlertsTest, ASpriteBoxOfAnyTypeClosesByItselfUnlessTheBackKeyKeepsIt) {
    AlertWithSpriteLayer* box = openSpriteBox(TouchCloseType::Never);
    box->startShowAction(2);
    // The second call must not extend the first: the box is still there at 1.8 s and gone at 2.1
    // s. The tap in between does nothing because the type is Never.
    box->startShowAction(5);
    wait(1.8f);
    tap(10, 10);
    EXPECT_TRUE(find<AlertLayer>());
    wait(0.3f);
    EXPECT_FALSE(find<AlertLayer>());

    openSpriteBox(TouchCloseType::AtOnce)->startShowAction(2);
    wait(1);
    // Back at 1 s cancels the 2 s timer, so the box is still open at 6 s.
    back();
    wait(5);
    EXPECT_TRUE(find<AlertLayer>());
}

TEST_F(AlertsTest, ALongMessageShrinksToFit) {
    std::string message;
    for (int i = 0; i < 8; ++i)
        message += "The server has a great deal to say. ";
    EXPECT_FALSE(AlertLayer::create(AlertType::Ok, message)->getMessageLabel()->isOverflowing());
}

using LoadingLayerTest = GameTest;

TEST_F(LoadingLayerTest, OutlivesScenesAndStartsEmptyEachTime) {
    LoadingLayer* overlay = LoadingLayer::sharedLoadingLayer();
    // Holding references keeps each texture alive, so a freed address can't be reused and counted
    // as an already seen photo. The comparator orders them by address.
    std::set<engine::Ref<engine::Texture>, std::less<const void*>> photos;
    for (int i = 0; i < 30; ++i) {
        overlay->show("One");
        // Showing twice before one hide must not leave a second set of children: after hide only
        // the menu remains.
        overlay->show("Two");
        // Replaces the running scene while the overlay is up; the overlay has to keep running and
        // stay visible.
        show(engine::Node::create());
        ASSERT_TRUE(overlay->isRunning() && overlay->isVisible());
        photos.insert(overlay->getChildByTag<engine::Sprite>(2)->getTexture());
        overlay->hide();
        ASSERT_THAT(overlay->getChildren(), ElementsAre(overlay->getMenu()));
    }
    EXPECT_EQ(std::ssize(photos), ov::config().countForKey("layer.loading.photo"));
}

TEST_F(LoadingLayerTest, CopesWithoutPhotosOrFrames) {
    LoadingLayer* overlay = LoadingLayer::sharedLoadingLayer();
    support::configure("layer.loading.photo", "[]");
    overlay->show("Loading");
    EXPECT_EQ(overlay->getChildByTag(2), nullptr);

    // Ten frames are asked for and only number 9 is reported missing. The animation must still be
    // built and shown from the others.
    support::configure("layer.loading.photo", R"([{"background": {"image": "rays.png", "position": "0,0"}, "ani": [
        {"name": "loading-twinkle", "frameCount": 10, "frameNameFormatter": "loading-twinkle-%d.png", "frameDelay": 1}]}])");
    overlay->show("Loading");
    wait(0.1f);
    EXPECT_TRUE(overlay->getChildByTag(3)->getChildren().at(0)->isVisible());
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("loading-twinkle-9.png")));
}

} // namespace
