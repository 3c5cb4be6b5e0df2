#pragma once

#include "Layer/Common/SceneScreen.h"

/// The scene between runs. The current map drifts by behind the pages (the home hub, the shop, the invitations), which
/// are its siblings in the engine scene and replace one another there. It also starts the runs.
class HomeScene : public SceneScreen {
public:
    /// Its tag among the children of its scene.
    static constexpr int kTag = 123;

    /// Opens on the shop, or else on the home hub.
    static engine::Scene* scene(bool openShop);
    static HomeScene* create() { return engine::createAndInit<HomeScene>(); }

    /// Null while another scene runs.
    static HomeScene* running();

    /// Makes that the map of the next run, or with -1 the one that is due, and shows it if the home scene runs.
    static void changeMap(int index);

    bool init();

    /// Shows the current map anew, after it has changed.
    void loadBg();
    /// Asks the server for a run, which costs a hammer, and enters it. If the player must stay, an alert says why, and
    /// `onStay` runs when it is closed.
    void tryFight(std::function<void()> onStay = {});

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    void openFirstPage();
    void goRunnersScene();
    void loadingRunnersScene();
    void fight();

    engine::Sprite* m_background = nullptr;
    bool m_openShop = false;
    engine::Ref<engine::Scene> m_nextScene;
};
