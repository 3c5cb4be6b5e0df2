/*
 * The fixture for tests that play the real game. SetUp starts a harness and launches the game, the
 * helpers drive it and end the test when the game does not respond as expected, and TearDown
 * reports the problems that the game noted meanwhile. Environment variables can change the window,
 * the data and the folder for pictures.
 */
#include "support/GameTest.h"

#include "engine/scene/Director.h"
#include "support/Login.h"

#include <cstdlib>

namespace {

/// Fails the test and leaves it, however deep in its helpers.
[[noreturn]] void stop(const std::string& reason) {
    const std::string message = reason + ". On screen:\n" + support::describeScene();
    // The failure is recorded here. GoogleTest takes the exception below as already reported and
    // uses it only to leave the test.
    ADD_FAILURE() << message;
    throw testing::AssertionException(
        testing::TestPartResult(testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str()));
}

/// tools/gallery plays the same tests in other windows and in the low resolution mode.
void applyGalleryOptions(desktop::Options& options) {
    using std::filesystem::copy_options;
    // A size that cannot be parsed leaves the test's own.
    if (const char* size = std::getenv("QUENFALL_GALLERY_SIZE"))
        options.size = desktop::parsePixelSize(size).value_or(options.size);
    // Copies into the data folder, so SetUp must have chosen one before.
    if (const char* data = std::getenv("QUENFALL_GALLERY_DATA"))
        std::filesystem::copy(data, options.dataDir, copy_options::recursive | copy_options::copy_symlinks);
}

std::filesystem::path getShotFolder() {
    const char* folder = std::getenv("QUENFALL_GALLERY_SHOTS");
    return folder ? folder : desktop::getInstallFolder() / "shots";
}

} // namespace

void GameTest::SetUp() {
    if (m_setup.options.dataDir.empty())
        m_setup.options.dataDir = m_folder.getPath();
    applyGalleryOptions(m_setup.options);
    std::string error;
    m_harness = support::Harness::start(m_setup, error);
    ASSERT_TRUE(m_harness) << error;

    beforeLaunch();
    m_harness->launch();
    // Most tests start from an empty scene and show only what they need. The step below lets the
    // change take place.
    if (!m_keepFirstScene)
        engine::Director::instance().replaceScene(engine::Scene::create());
    step();
}

void GameTest::TearDown() {
    // GoogleTest calls TearDown even when SetUp failed, and then there may be no harness.
    if (!m_harness)
        return;
    for (const std::string& problem : takeProblems())
        ADD_FAILURE() << problem;
    // Ends the game while the fixture's members, the temporary folder among them, still exist.
    m_harness.reset();
}

void GameTest::showInNewScene(engine::Node* node, engine::Tag tag) {
    if (!node)
        stop("There is nothing to show");
    engine::Scene* scene = engine::Scene::create();
    // Without a tag from the caller the node keeps its own.
    scene->addChild(node, node->getZOrder(), tag.value == engine::Tag::kNone ? node->getTag() : tag.value);
    engine::Director::instance().replaceScene(scene);
    step();
}

void GameTest::launchToHome() {
    if (!support::logIn(*m_harness))
        stop("The home scene was not reached");
}

void GameTest::settle() {
    if (!m_harness->settle())
        stop("The requests never ended");
}

void GameTest::type(std::string_view text) {
    if (!m_harness->type(text))
        stop("No text field has the focus");
}

void GameTest::pressButton(const std::string& className, int tag, int index) {
    if (const auto error = m_harness->press(className, tag, index))
        stop(*error);
}

// Looks the node up again after the wait, so the caller gets the one that is on top now.
engine::Node* GameTest::awaitOnTop(const std::string& className, float seconds) {
    if (!waitUntil([&] { return support::findOnTop(className); }, seconds))
        stop(className + " did not come on top");
    return support::findOnTop(className);
}

void GameTest::awaitGone(const std::string& className) {
    if (!waitUntil([&] { return !support::findVisible(className); }))
        stop(className + " did not go away");
}

void GameTest::expectText(std::string_view part) {
    if (!waitUntil([&] { return support::isTextVisible(part); }))
        stop("No label says \"" + std::string(part) + '"');
}

// In a suite called HomeTest, the name "pause" gives HomeTest/pause.png in the shot folder. A
// picture that cannot be saved fails the test but does not end it.
void GameTest::shot(const std::string& name) {
    const char* suite = testing::UnitTest::GetInstance()->current_test_suite()->name();
    const auto file = getShotFolder() / suite / (name.ends_with(".png") ? name : name + ".png");
    EXPECT_TRUE(m_harness->shot(file)) << "could not save " << file;
}
