/*
 * Short ways for a system to reach the player, the HUD, the stage and the shared managers through
 * the run's directory. They dereference without a check, so a system may use them once the scene
 * has created what they return, not in its constructor.
 */
#include "Scene/Run/RunSystem.h"

#include "Base/Audio/OVAudio.h"
#include "Scene/Run/RunSystems.h"

OurBoss& RunSystem::player() const {
    return *m_run.units.getPlayer();
}

float RunSystem::playerX() const {
    return m_run.world.positionOnBgNode(player().getPositionX());
}

BattleUILayer& RunSystem::hud() const {
    return *m_run.scene.getBattleUILayer();
}

StageLogic& RunSystem::stage() const {
    return *m_run.scene.getStageLogic();
}

DifficultyMode RunSystem::difficulty() const {
    return m_run.scene.getDifficulty();
}

int RunSystem::progress() const {
    // The division drops the remainder, so every second map adds one: substage 4 on map index 3
    // counts as 5.
    return stage().getSubstageIndex() + stage().getMapIndex() / 2;
}

engine::Action* RunSystem::after(float seconds, std::function<void()> call) const {
    return m_run.scene.runAfter(seconds, std::move(call));
}

UserData& RunSystem::userData() {
    return *UserData::sharedUserData();
}

MinionManager& RunSystem::factory() {
    return *MinionManager::sharedMinionManager();
}

void RunSystem::playSound(std::string_view name) {
    ov::OVAudio::sharedAudio()->playEffectWithName(name);
}
