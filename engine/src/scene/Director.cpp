/*
 * Holds the running scene, exchanges it for the next one under a fade and drives each frame.
 * `replaceScene` only records the request; `update` carries it out before it advances the
 * activities. `draw` puts the scene lowest, then the fade, then the notification node, which
 * therefore is not darkened.
 */
#include "engine/scene/Director.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "scene/Activity.h"

namespace engine {
namespace {

void takeOffStage(Node* node) {
    if (node) {
        node->onExit();
        node->cleanup();
    }
}

} // namespace

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!verify(scene, "A scene must not be null"))
        return;
    // A scene that was waiting and is now passed over gets cleaned up, unless it is the one asked
    // for again.
    if (m_nextScene && m_nextScene != scene)
        m_nextScene->cleanup();
    m_nextScene = scene;
    m_fadeSeconds = std::max(fadeSeconds, 0.f);
    m_fadeElapsed = 0;
}

Node* Director::getNotificationNode() {
    if (!m_notificationNode) {
        m_notificationNode = makeRef<Node>();
        m_notificationNode->onEnter();
        m_notificationNode->onEnterTransitionDidFinish();
    }
    return m_notificationNode;
}

void Director::update(float dt) {
    // While paused a fade stands still, but a change without a fade still happens, because 0
    // reaches 0 / 2.
    if (isChangingScene())
        advanceSceneChange(m_paused ? 0 : dt);
    if (!m_paused)
        Activity::advanceAll(dt);
}

void Director::advanceSceneChange(float dt) {
    m_fadeElapsed += dt;
    // A fade of 1 second swaps scenes at 0.5 and ends at 1. A single long step can do both.
    if (m_nextScene && m_fadeElapsed >= m_fadeSeconds / 2)
        enterNextScene();
    // A scene that asks for another while it enters never finishes its transition.
    if (!m_nextScene && m_fadeElapsed >= m_fadeSeconds) {
        m_fadeSeconds = 0;
        m_runningScene->onEnterTransitionDidFinish();
    }
}

void Director::enterNextScene() {
    // The member is emptied first, so a scene requested from `onExit` or `onEnter` is kept for a
    // later update.
    Ref<Scene> next = std::move(m_nextScene);
    takeOffStage(m_runningScene);
    // The old scene dies here, so whatever its destructors silence or release cannot hit the new one's entry.
    m_runningScene = std::move(next);
    drainAutoreleasePool();
    m_runningScene->onEnter();
}

void Director::draw(Renderer& renderer) {
    renderer.beginFrame(m_view);
    if (m_runningScene)
        m_runningScene->visit(renderer, {});
    if (m_fadeSeconds > 0) {
        // Rises from 0 to 1 at the middle and falls back: a quarter through, 1 - |0.5 - 1| = 0.5,
        // an alpha of 127.
        const float darkness = 1 - std::abs(2 * m_fadeElapsed / m_fadeSeconds - 1);
        renderer.fillRect({{}, getWinSize()}, kBlack, static_cast<std::uint8_t>(255 * std::clamp(darkness, 0.f, 1.f)));
    }
    if (m_notificationNode)
        m_notificationNode->visit(renderer, {});
    renderer.endFrame();
}

void Director::clearStage() {
    takeOffStage(m_runningScene);
    takeOffStage(m_notificationNode);
    m_runningScene.reset();
    m_nextScene.reset();
    m_notificationNode.reset();
    m_fadeSeconds = 0;
}

} // namespace engine
