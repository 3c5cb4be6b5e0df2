#pragma once

#include <cstddef>

/// The most bytes that a file of each kind can hold. A file of the data folder can be of any size, since a full disk, a
/// bad card or a hand may leave anything there, up to more than any device's memory. One past its kind's bound is
/// damaged: it is left unread, as one that is not there, instead of being read whole. Each bound is far above anything
/// of its kind that the game ships, downloads or writes, so that no whole file can miss it, and a test holds every
/// built resource to its bound.
namespace engine::file_limit {

inline constexpr std::size_t kKibibyte = 1024;
inline constexpr std::size_t kMebibyte = 1024 * kKibibyte;

/// A store of settings: settings.json, and the purchase record. A long play leaves a few hundred bytes to a few KB in
/// them, each setting a short key and value. The longest value, a notice's text from the server, comes in one reply of
/// the transport, which holds no more than 8 MiB. Written out, a byte of it may take six, as a control character does
/// in its escaped form: 48 MiB. This fits even such a notice, and the rest beside it.
inline constexpr std::size_t kSettingsBytes = 64 * kMebibyte;

/// A PNG or JPEG picture, packaged or downloaded, such as a portrait or an event's picture. The largest packaged one is
/// under 1 MB, and the transport downloads no more than 8 MiB, so every picture that it can bring fits too.
inline constexpr std::size_t kPictureBytes = 8 * kMebibyte;

/// An Ogg sound, music or effect. The longest music is about 1 MB, and an effect far less; a downloaded one is no more
/// than the transport's 8 MiB.
inline constexpr std::size_t kSoundBytes = 8 * kMebibyte;

/// An outline font. The largest, the fallback that draws Chinese, is about 5 MB: a font that draws thousands of
/// glyphs. Six times that holds a font of every script at once.
inline constexpr std::size_t kOutlineFontBytes = 32 * kMebibyte;

/// A bitmap font's description: a line of text of under a hundred bytes for each glyph, the largest 1.5 KB. This holds
/// thousands of glyphs, more than any picture of letters can show.
inline constexpr std::size_t kBitmapFontBytes = 256 * kKibibyte;

/// A sheet's description, where each frame of a picture lies: about 110 bytes for each frame, the largest 34 KB for the
/// 320 poses of a hero. This holds over thirty thousand frames.
inline constexpr std::size_t kSheetBytes = 4 * kMebibyte;

/// A jointed sprite's description, how its parts move in each motion: the largest, a hero's, is 124 KB. Thirty times
/// that fits.
inline constexpr std::size_t kSpriteDescriptionBytes = 4 * kMebibyte;

/// A particle system's settings: some forty numbers and a picture's name, under 400 bytes.
inline constexpr std::size_t kParticleBytes = 64 * kKibibyte;

/// The configuration overlay, which replaces whole sections of the built-in configuration. All of that configuration
/// is 190 KB; this holds it twenty times over.
inline constexpr std::size_t kConfigOverlayBytes = 4 * kMebibyte;

} // namespace engine::file_limit
