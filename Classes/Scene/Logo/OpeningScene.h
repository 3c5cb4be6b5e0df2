#pragma once

#include "Layer/Common/SceneScreen.h"

/// A scene that may be on screen before the low resolution mode has made its half-size pictures. It draws nothing until
/// it has entered and the pictures of its own folder are ready; then it comes up out of the dark.
class OpeningScene : public SceneScreen {
public:
    /// Binds the section, and leaves its background and music for later.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    bool initWithName(std::string_view name) override { return OVLayer::initWithName(name); }
    void loadBackground() override;

protected:
    /// Halves the pictures in a folder of the packaged resources if that is needed, and then calls `ready`.
    void preparePictures(std::string_view folder, std::function<void()> ready);
};
