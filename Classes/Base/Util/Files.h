#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ov {

/// The names in a folder; none when it cannot be read.
///
/// An absolute path is a folder on disk: its sub-folders are listed with a trailing slash and, with `recursive`,
/// followed by their contents. A relative path is a folder of the packaged resources: all files in and below it are
/// listed, whatever `recursive` says.
std::vector<std::string> scanDir(std::string_view path, bool recursive);

/// The name, within the writable folder, of the cached photo of an account. The id comes from the network, so it is
/// encoded and cannot lead out of the folder.
std::string accountPhotoFileName(std::string_view accountId);

/// Deletes every cached account photo.
void clearAccountProfilePhotos();

} // namespace ov
