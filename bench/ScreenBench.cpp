// What it takes to open each screen for the first time. The aim: no more than six ordinary frames.

#include "BattleUI/StageSceneOptionLayer.h"
#include "Frames.h"
#include "Layer/Book/VehicleBookLayer.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Garage/VehicleLayer.h"
#include "Layer/Invitation/InvitationLayer.h"
#include "Layer/Launch/SigningLayer.h"
#include "Layer/Launch/StoryLayer.h"
#include "Layer/Mail/MailLayer.h"
#include "Layer/Options/OptionLayer.h"
#include "Layer/Result/ProudLayer.h"
#include "Layer/Result/StageSceneGameResultLayer.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Layer/Shop/GiftLayer.h"
#include "Layer/Shop/StageSceneShopLayer.h"
#include "Layer/Wardrobe/CharacterLayer.h"
#include "Layer/Wardrobe/SkinLayer.h"
#include "Scene/CreditScene.h"
#include "Scene/HomeScene.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Start/StartScene.h"
#include "engine/scene/Director.h"
#include "support/Login.h"
#include "support/SceneQuery.h"

namespace {

constexpr int kOrdinaryFrames = 4;
/// Long enough for what a screen loads only once it is on stage, or the server has answered.
constexpr int kOpeningFrames = 10;

void enter(engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene);
}

void turnTo(PageScreen* page) {
    dynamic_cast<PageScreen&>(*support::findVisible("StageSceneHomeLayer")).replaceWith(page);
}

/// Each is opened from the home hub.
const std::pair<const char*, void (*)()> kScreens[] = {
    {"title", [] { enter(StartScene::scene(false)); }},
    {"story", [] { StoryLayer::create(0)->show(); }},
    {"signIn", [] { SigningLayer::create(1)->show(); }},
    {"home", [] { enter(HomeScene::scene(false)); }},
    {"shop", [] { turnTo(StageSceneShopLayer::create()); }},
    {"currency", [] { CurrencyLayer::create(CurrencyLayerType::Gem)->show(); }},
    {"gift", [] { GiftLayer::create()->show(); }},
    {"invitations", [] { turnTo(InvitationLayer::create()); }},
    {"mail", [] { MailLayer::create()->show(); }},
    {"heroes", [] { CharacterLayer::create()->show(); }},
    {"wardrobe", [] { SkinLayer::create()->show(); }},
    {"garage", [] { VehicleLayer::create()->show(); }},
    {"book", [] { VehicleBookLayer::create()->show(); }},
    {"options", [] { OptionLayer::create()->show(); }},
    {"credits", [] { enter(CreditScene::create()->inNewScene()); }},
    {"alert", [] { AlertLayer::create(AlertType::Ok, "The chest is empty.")->show(); }},
    {"run", [] { enter(RunnersScene::scene()); }},
    {"pause", [] { StageSceneOptionLayer::create()->show(); }},
    {"result", [] { StageSceneGameResultLayer::create({.gold = 500, .score = 90'000})->show(); }},
    {"brag", [] { ProudLayer::create()->show(); }},
};

/// A new home scene also lets go of the pictures that the last screen loaded.
void goHome(support::Harness& game) {
    enter(HomeScene::scene(false));
    game.wait(1);
    playFrame(game);
}

/// The player feels the longest frame: that in which the screen is made, or one soon after.
double longestFrameOf(support::Harness& game, void (*open)()) {
    double longest = cpuMillisecondsFor(open);
    longest += playFrame(game);
    for (int frame = 1; frame < kOpeningFrames; ++frame)
        longest = std::max(longest, playFrame(game));
    return longest;
}

/// Each screen's figure is in frames of the home hub, measured just before it.
const Trial screens("screens", [](support::Harness& game, int) {
    switchSoundOn();
    switchDrawingOn(game);
    if (!support::logIn(game))
        Trial::fail("the home scene never came");
    Figures figures;
    for (const auto& [name, open] : kScreens) {
        goHome(game);
        double ordinary = 0;
        for (int frame = 0; frame < kOrdinaryFrames; ++frame)
            ordinary += playFrame(game) / kOrdinaryFrames;
        figures[name] = longestFrameOf(game, open) / ordinary;
        figures["ordinaryMilliseconds"] += ordinary / std::size(kScreens);
    }
    return figures;
});

void openScreens(benchmark::State& state) {
    screens.report(state);
}
BENCHMARK(openScreens)->Apply(once);

} // namespace
