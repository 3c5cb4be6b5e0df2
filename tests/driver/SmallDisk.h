#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace driver {

/// A file system of its own for a device's data folder, small enough to fill up: a tmpfs. The journey mounts it in a
/// user and a mount namespace of its own, so that it needs no privilege wherever the system lets a user have those,
/// and nothing outside the journey ever sees it.
class SmallDisk {
public:
    /// Null, with the reason, where no such disk can be had. Only a process with one thread may call it.
    static std::unique_ptr<SmallDisk> mount(const std::filesystem::path& folder, std::uintmax_t bytes,
                                            std::string& whyNot);
    /// Unmounts it.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// What fills up: its bytes, or its table of files.
    enum class Room { Bytes, Files };

    /// Writes to files that the game never reads until the disk of the folder has only `spare` bytes or files left.
    /// False, with the reason, when it has more.
    static bool fill(const std::filesystem::path& folder, Room room, std::uintmax_t spare, std::string& whyNot);
    /// Deletes what `fill` wrote. False when it wrote nothing there.
    static bool makeRoom(const std::filesystem::path& folder);

    /// How many files a small disk holds: far more than a device's data folder needs, and few enough to fill.
    static constexpr int kFiles = 256;

private:
    explicit SmallDisk(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::filesystem::path m_folder;
};

} // namespace driver
