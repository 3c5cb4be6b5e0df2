#pragma once

#include "engine/platform/Application.h"

/// The game as the engine runs it: what happens at start-up, on going to the background and on coming back.
class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
