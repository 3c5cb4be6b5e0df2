#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Runs one scene at a time. Each frame it changes scenes if asked to, and advances actions, then schedules, then the
/// actions that follow other nodes; so a follower always sees where its leader stands in this frame.
class Director {
public:
    static Director& instance();

    View& getView() { return m_view; }

    /// The design size.
    Size getWinSize() const { return m_view.getDesignSize(); }

    /// How many pixels of a picture make one design unit.
    float getContentScaleFactor() const { return m_contentScale; }
    void setContentScaleFactor(float scale) { m_contentScale = scale; }

    /// Null until the first frame after the first scene was given.
    Scene* getRunningScene() const { return m_runningScene; }

    /// Shows the scene from the next frame on. With a fade the old scene dims to black for half of the time, the
    /// scenes change, and the new one brightens; input is ignored meanwhile, and `onEnterTransitionDidFinish` comes
    /// at the end. A later call replaces a scene that has not entered yet.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isChangingScene() const { return m_nextScene || m_fadeSeconds > 0; }

    /// A running node that is drawn above every scene and outlives them all.
    Node* getNotificationNode();

    /// While paused, frames are drawn but no time passes.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// While stopped, there are no frames at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Asks the host to end the program.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // For the Host.
    void update(float dt);
    void draw(Renderer& renderer);
    /// Takes the scenes and the notification node off the stage.
    void clearStage();

private:
    void advanceSceneChange(float dt);
    void enterNextScene();

    View m_view;
    float m_contentScale = 1;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_notificationNode;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

/// The design size of the window.
inline Size winSize() {
    return Director::instance().getWinSize();
}

} // namespace engine
