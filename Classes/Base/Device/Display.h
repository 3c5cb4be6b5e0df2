#pragma once

#include "Base/Device/ResolutionMode.h"
#include "engine/platform/Application.h"
#include "engine/scene/View.h"

#include <string>
#include <vector>

inline constexpr engine::Size lowResourceSize{480, 320};
inline constexpr engine::Size highResourceSize{960, 640};
/// What every screen is laid out for; positions in the configuration are in these units.
inline constexpr engine::Size designSize{480, 320};

/// How the game fits a surface, and where it finds its pictures. Start-up chooses this once.
struct Display {
    ResolutionMode mode = ResolutionMode::High;
    engine::Size designResolution;
    engine::FitPolicy fitPolicy = engine::FitPolicy::ShowAll;
    float contentScaleFactor = 1;
    /// In the order in which they are searched.
    std::vector<std::string> resourceFolders;

    /// A surface wider than the design area widens it; a narrower one leaves it as it is.
    static Display choose(engine::Size frameSize, bool resolutionHigh, engine::TargetPlatform platform,
                          const std::string& writablePath);

    void apply() const;
};
