#pragma once

#include <functional>
#include <string>

namespace ov {

/// Unpacks a zip archive, entry by entry, into a folder whose path ends in a slash. It stops, with false, at the first
/// entry that is damaged, cannot be written or would leave the folder; no file is left half written.
bool unpackArchive(const std::string& zipPath, const std::string& folder,
                   const std::function<bool(const std::string&)>& createFolder);

} // namespace ov
