#pragma once

/// Which set of pictures the game draws with. It is chosen once, at start-up: a change of the player's setting takes
/// effect at the next launch.
enum class ResolutionMode {
    High = 0,
    /// Never chosen; only a configuration alias tests for it.
    TallScreen = 1,
    Low = 2,
};

ResolutionMode getResolutionMode();
void setResolutionMode(ResolutionMode mode);

/// The packaged pictures.
inline constexpr const char* kPackagedFolder = "960x640";
/// Downloaded pictures, inside the writable folder.
inline constexpr const char* kDownloadedFolder = "960x640p";
/// Half-size pictures made on the device, inside the writable folder.
inline constexpr const char* kHalfSizeFolder = "480x320";
