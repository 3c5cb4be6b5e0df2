#pragma once

#include "engine/scene/Layer.h"
#include "support/Harness.h"
#include "support/SceneQuery.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test inside the running game: the real library, Java VM and server, on a new data folder, seeded and on virtual
/// time. It begins on an empty scene, and fails if the game logs an assertion or misses a resource, a glyph or a text.
///
///     TEST_F(ShopTest, AsksBeforeBuying) {
///         show(ShopLayer::create());
///         press<ShopLayer>(ShopLayer::Tag::Buy);
///         expect<AlertLayer>();
///         shot("buy");
///     }
///
/// An unmet `press` or `expect` ends the test there, with a list of what is on screen. Places are in design units from
/// the bottom left. What is not here is in `harness()`.
class GameTest : public testing::Test {
protected:
    /// Change it in a fixture's constructor: another size, seed or server.
    support::Harness::Setup m_setup;
    /// Keeps the scene that start-up chose, in place of an empty one.
    bool m_keepFirstScene = false;

    void SetUp() override;
    void TearDown() override;
    /// For settings and server state that the game must find when it starts.
    virtual void beforeLaunch() {}

    support::Harness& harness() { return *m_harness; }
    server::TestHooks& serverHooks() { return *m_harness->getServerHooks(); }
    const std::filesystem::path& dataFolder() { return m_harness->getPhone().getDataFolder(); }

    /// Runs a new scene that holds the node, and gives the node back.
    template <class T>
    T* show(T* node, engine::Tag tag = {}) {
        showInNewScene(node, tag);
        return node;
    }

    /// Plays the real launch as far as the home scene; see `support::logIn`.
    void launchToHome();

    void step() { m_harness->step(); }
    void wait(float seconds) { m_harness->wait(seconds); }
    bool waitUntil(const std::function<bool()>& condition, float seconds = support::Harness::kPatienceSeconds) {
        return m_harness->waitUntil(condition, seconds);
    }
    /// Waits until no request is under way and every answer has been delivered.
    void settle();
    /// Moves the time of day, the server's too, without playing frames.
    void advanceClock(double seconds) { m_harness->getClock().advance(seconds); }

    void tap(float x, float y) { m_harness->tap({x, y}); }
    void drag(engine::Point from, engine::Point to, float seconds = 0.5f) { m_harness->drag(from, to, seconds); }
    void back() { m_harness->back(); }
    void type(std::string_view text);

    /// Waits until the button can be pressed, and presses it with a real touch.
    template <class Screen>
    void press(engine::Tag tag, int index = 0) {
        pressButton(support::classNameOf(typeid(Screen)), tag.value, index);
    }

    /// Waits until the screen is on top, and gives it.
    template <class Screen>
    Screen* expect(float seconds = support::Harness::kPatienceSeconds) {
        return dynamic_cast<Screen*>(awaitOnTop(support::classNameOf(typeid(Screen)), seconds));
    }

    /// Waits until no such screen is visible.
    template <class Screen>
    void expectGone() {
        awaitGone(support::classNameOf(typeid(Screen)));
    }

    /// The screen if it is visible now, under a dialog or not; else null.
    template <class Screen>
    Screen* find() {
        return dynamic_cast<Screen*>(support::findVisible(support::classNameOf(typeid(Screen))));
    }

    /// Waits until a label on screen holds the text.
    void expectText(std::string_view part);

    /// Saves shots/SUITE/NAME.png in the build folder.
    void shot(const std::string& name);

    /// For a test that provokes assertions or misses on purpose: those that it takes do not fail it.
    std::vector<std::string> takeProblems() { return m_harness->takeProblems(); }

private:
    void showInNewScene(engine::Node* node, engine::Tag tag);
    void pressButton(const std::string& className, int tag, int index);
    engine::Node* awaitOnTop(const std::string& className, float seconds);
    void awaitGone(const std::string& className);

    support::TempFolder m_folder;
    std::unique_ptr<support::Harness> m_harness;
};
