/*
 * Turns a surface's size, the resolution setting and the platform into a Display, and hands that
 * result to the engine. choose only computes, while apply changes the global resolution mode, the
 * director's scale, the view and the picture folders. Nothing takes effect until apply is called.
 */
#include "Base/Device/Display.h"

#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace {

engine::FitPolicy fitPolicyOn(engine::TargetPlatform platform) {
    switch (platform) {
    case engine::TargetPlatform::IPhone: return engine::FitPolicy::NoBorder;
    case engine::TargetPlatform::IPad: return engine::FitPolicy::ExactFit;
    default: return engine::FitPolicy::ShowAll;
    }
}

} // namespace

Display Display::choose(engine::Size frameSize, bool resolutionHigh, engine::TargetPlatform platform,
                        const std::string& writablePath) {
    const engine::Size resourceSize = resolutionHigh ? highResourceSize : lowResourceSize;
    Display display{
        .mode = resolutionHigh ? ResolutionMode::High : ResolutionMode::Low,
        .designResolution = designSize,
        // Filling a window of another shape than the design area would crop away buttons at its edges, so the low
        // mode shows all of it, with bars, whatever the platform.
        .fitPolicy = resolutionHigh ? fitPolicyOn(platform) : engine::FitPolicy::ShowAll,
        .contentScaleFactor = resourceSize.width / designSize.width,
        .resourceFolders = {writablePath + kDownloadedFolder, kPackagedFolder},
    };
    // The height stays 320 and the width follows the surface: 1920x1080 has a ratio of 1.78
    // against 1.5, so the design width becomes 320 * 1920 / 1080, about 569, and the high scale is
    // 640 / 320 = 2.
    if (frameSize.width / frameSize.height >= designSize.width / designSize.height) {
        display.designResolution.width = designSize.height * frameSize.width / frameSize.height;
        display.contentScaleFactor = resourceSize.height / designSize.height;
    }
    // Half-size copies come first in the search, and a picture without one, such as a map tile, is
    // still found in the full-size folders after it.
    if (!resolutionHigh)
        display.resourceFolders.insert(display.resourceFolders.begin(), writablePath + kHalfSizeFolder);
    return display;
}

void Display::apply() const {
    setResolutionMode(mode);
    engine::Director& director = engine::Director::instance();
    director.setContentScaleFactor(contentScaleFactor);
    director.getView().setDesignResolution(designResolution, fitPolicy);
    engine::Files::instance().setResolutionFolders(resourceFolders);
}
