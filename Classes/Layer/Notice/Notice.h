#pragma once

#include "Base/Network/Record.h"
#include "Base/UI/OVLabelTTF.h"

/// The notice of the day. It is kept in the device's settings, so that each is shown once, whoever shows it.
namespace notice {

inline constexpr std::uint8_t kBannerOpacity = 200;

/// Keeps a row of the server's list if it starts today and is newer than the one that is kept.
void offer(const ov::Record& row);
/// Empty when there is nothing that has not been shown.
std::string waitingText();
void markShown();

/// The banner, in place and transparent, and its label, hidden and at the right height.
engine::Sprite* makeBanner();
ov::OVLabelTTF* makeLabel();

} // namespace notice
