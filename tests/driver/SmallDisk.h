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

    /// Writes to a file that the game never reads until not one byte more fits on the disk of the folder. False, with
    /// the reason, when the disk still has room after that.
    static bool fill(const std::filesystem::path& folder, std::string& whyNot);
    /// Deletes what `fill` wrote. False when it wrote nothing there.
    static bool makeRoom(const std::filesystem::path& folder);

private:
    explicit SmallDisk(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::filesystem::path m_folder;
};

} // namespace driver
