/*
 * Lists folders and manages the cached account photos that lie in the writable folder. scanDir
 * picks the source by the shape of the path: the disk, the application package read as a zip
 * archive, or resources that lie unpacked. The photo functions share one file name prefix, which
 * is how clearing finds the files that accountPhotoFileName named.
 */
#include "Base/Util/Files.h"

#include "Base/Text/Encoders.h"
#include "engine/files/Files.h"

#include <fmt/format.h>
#include <unzip.h>

#include <array>
#include <filesystem>
#include <memory>

namespace ov {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAccountPhotoPrefix = "_account-";

void scanDisk(const fs::path& folder, const std::string& prefix, bool recursive, std::vector<std::string>& names) {
    std::error_code error;
    // A folder that cannot be opened gives no names, and an error midway ends the loop but keeps
    // the names found so far.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        // symlink_status does not follow links, so a link to a folder is listed like a file and
        // the recursion cannot run in circles.
        const bool isFolder = fs::is_directory(entry->symlink_status(ignored));
        const std::string name = prefix + entry->path().filename().string() + (isFolder ? "/" : "");
        names.push_back(name);
        if (isFolder && recursive)
            scanDisk(entry->path(), name, true, names);
    }
}

void scanPackage(const std::string& package, std::string_view folder, std::vector<std::string>& names) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(package.c_str()), unzClose);
    if (!archive)
        return;
    const std::string prefix = fmt::format("assets/{}{}", folder, folder.ends_with('/') ? "" : "/");
    for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        std::array<char, 1024> buffer{};
        unz_file_info info{};
        // The last byte of the buffer stays zero, so a name of 1024 characters or more is cut
        // short but still terminated.
        unzGetCurrentFileInfo(archive.get(), &info, buffer.data(), buffer.size() - 1, nullptr, 0, nullptr, 0);
        const std::string_view name = buffer.data();
        // With the folder "fonts", "assets/fonts/a.ttf" gives "a.ttf". The length test drops an
        // entry for the folder itself, which would give an empty name.
        if (name.starts_with(prefix) && name.size() > prefix.size())
            names.emplace_back(name.substr(prefix.size()));
    }
}

} // namespace

std::vector<std::string> scanDir(std::string_view path, bool recursive) {
    const engine::Files& files = engine::Files::instance();
    std::vector<std::string> names;
    if (path.empty() || path.starts_with('/')) {
        scanDisk(path, "", recursive, names);
    } else if (!files.getPackagePath().empty()) {
        scanPackage(files.getPackagePath(), path, names);
    } else {
        // The resources lie unpacked; a package would list their files only.
        scanDisk(fs::path(files.getResourceRoot()) / path, "", true, names);
        std::erase_if(names, [](const std::string& name) { return name.ends_with('/'); });
    }
    return names;
}

std::string accountPhotoFileName(std::string_view accountId) {
    return fmt::format("{}{}-pic.jpg", kAccountPhotoPrefix, urlencode(accountId));
}

void clearAccountProfilePhotos() {
    const std::string& folder = engine::Files::instance().getWritablePath();
    // The list is complete before the first file is removed, so deleting does not disturb the walk
    // through the folder.
    for (const std::string& name : scanDir(folder, false)) {
        std::error_code ignored;
        if (name.starts_with(kAccountPhotoPrefix))
            fs::remove(fs::path(folder) / name, ignored);
    }
}

} // namespace ov
