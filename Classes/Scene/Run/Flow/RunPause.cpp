/*
 * Freezes and thaws the scene, the world's depth layers and the heads-up layer together, with a
 * counter that lets user pauses nest. The options dialog takes one level of that counter when it
 * opens and gives it back before its caller hears the result.
 */
#include "Scene/Run/Flow/RunPause.h"

#include "BattleUI/StageSceneOptionLayer.h"
#include "Scene/Run/RunSystems.h"

void RunPause::setWorldPaused(bool paused) const {
    const auto apply = paused ? &engine::Node::pauseSubtree : &engine::Node::resumeSubtree;
    (m_run.scene.*apply)();
    for (engine::Layer* layer : m_run.world.getDepthLayers())
        (layer->*apply)();
}

void RunPause::pause(bool byUser) {
    if (byUser && m_depth++ > 0)
        return;
    setWorldPaused(true);
    if (byUser) {
        hud().pauseSubtree();
        m_run.scene.setInputEnabled(false);
    } else {
        // It is about to enter the scene too, which would thaw it.
        hud().runAfter(0.001f, [this] { hud().pauseSubtree(); });
    }
    engine::Audio::instance().stopAllEffects();
}

void RunPause::resume(bool byUser) {
    // With two user pauses open, the first resume takes the depth from 2 to 1 and returns; the
    // second reaches 0 and thaws. A depth already at 0 is left alone.
    if (byUser && (m_depth < 1 || --m_depth > 0))
        return;
    setWorldPaused(false);
    hud().resumeSubtree();
    if (byUser)
        m_run.scene.setInputEnabled(true);
}

StageSceneOptionLayer* RunPause::showOptions(std::function<void(engine::Object*)> onChoice) {
    m_isOptionsOpen = true;
    pause(true);
    StageSceneOptionLayer* dialog = StageSceneOptionLayer::create();
    dialog->show([this, onChoice = std::move(onChoice)](engine::Object* result) {
        m_isOptionsOpen = false;
        m_run.pickups.checkMusicOn();
        resume(true);
        onChoice(result);
    });
    return dialog;
}
