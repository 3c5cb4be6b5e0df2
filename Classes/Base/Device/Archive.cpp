/*
 * Unpacks a zip with minizip by walking its entries in stored order: each name is read and
 * checked, then a folder is made or a file is copied. File data goes into a draft beside the
 * target, which takes the final name only after the whole copy has succeeded. Entries unpacked
 * before a failure stay on disk.
 */
#include "Base/Device/Archive.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace ov {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestNameBytes = 512;
constexpr std::size_t kChunkBytes = 8192;

struct CloseArchive {
    void operator()(unzFile archive) const { unzClose(archive); }
};

// The buffer has one byte more than minizip may fill, so a name of exactly 512 bytes still ends in
// a zero.
std::optional<std::string> readEntryName(unzFile archive) {
    unz_file_info info{};
    std::array<char, kLongestNameBytes + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), kLongestNameBytes, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kLongestNameBytes)
        return std::nullopt;
    return name.data();
}

// Compares whole path components, so "a/../b" is refused while "a..b.png" passes.
bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

bool copyEntry(unzFile archive, const std::string& path) {
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    std::ofstream file(path, std::ios::binary);
    std::array<char, kChunkBytes> chunk;
    int count = 0;
    while (file && (count = unzReadCurrentFile(archive, chunk.data(), kChunkBytes)) > 0)
        file.write(chunk.data(), count);
    // Closing flushes the last bytes, so a full disk shows in the stream state tested below.
    file.close();
    // Closing the entry is what checks its checksum.
    return unzCloseCurrentFile(archive) == UNZ_OK && count == 0 && file;
}

bool unpackFile(unzFile archive, const std::string& target) {
    const std::string draft = target + ".part";
    if (copyEntry(archive, draft) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

} // namespace

bool unpackArchive(const std::string& zipPath, const std::string& folder,
                   const std::function<bool(const std::string&)>& createFolder) {
    const std::unique_ptr<void, CloseArchive> archive(unzOpen(zipPath.c_str()));
    unz_global_info info{};
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK)
        return false;

    for (uLong index = 0; index < info.number_entry; ++index) {
        // minizip opens an archive at its first entry, so index 0 needs no step.
        if (index > 0 && unzGoToNextFile(archive.get()) != UNZ_OK)
            return false;
        const auto name = readEntryName(archive.get());
        if (!name || !staysInside(*name))
            return false;
        const std::string target = folder + *name;
        if (!(name->ends_with('/') ? createFolder(target) : unpackFile(archive.get(), target)))
            return false;
    }
    return true;
}

} // namespace ov
