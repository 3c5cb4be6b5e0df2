#include "Scene/Run/RunnersScene.h"

engine::Scene* RunnersScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(), 0, kTag);
    return scene;
}
