#include "driver/SmallDisk.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace driver {
namespace {

namespace fs = std::filesystem;

/// Where `fill` writes: a hidden name, which the game never reads.
constexpr const char* kFiller = ".filler";

bool writeProcessFile(const char* name, const std::string& text) {
    std::ofstream file(name);
    return static_cast<bool>(file << text << std::flush);
}

/// This process alone gets a user namespace, in which its user is itself and holds every right, and with it a mount
/// namespace of its own. Its children are born into both.
bool enterNamespaces(std::string& whyNot) {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        whyNot = fmt::format("no user namespace: {}", std::strerror(errno));
        return false;
    }
    if (!writeProcessFile("/proc/self/setgroups", "deny") ||
        !writeProcessFile("/proc/self/uid_map", fmt::format("{} {} 1", user, user)) ||
        !writeProcessFile("/proc/self/gid_map", fmt::format("{} {} 1", group, group))) {
        whyNot = "the user namespace takes no map of this user";
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot = fmt::format("the mounts cannot be made private: {}", std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SmallDisk> SmallDisk::mount(const fs::path& folder, std::uintmax_t bytes, std::string& whyNot) {
    if (!enterNamespaces(whyNot))
        return nullptr;
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string options = fmt::format("size={},mode=0700", bytes);
    if (::mount("quenfall-small-disk", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        whyNot = fmt::format("no tmpfs can be mounted: {}", std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
}

SmallDisk::~SmallDisk() {
    if (::umount2(m_folder.c_str(), MNT_DETACH) != 0)
        fmt::print(stderr, "{} cannot be unmounted: {}\n", m_folder.string(), std::strerror(errno));
}

bool SmallDisk::fill(const fs::path& folder, std::string& whyNot) {
    const fs::path filler = folder / kFiller;
    const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) {
        whyNot = fmt::format("{} cannot be made: {}", filler.string(), std::strerror(errno));
        return false;
    }
    // Smaller and smaller pieces, down to a byte, so that the last block is full too.
    const std::array<char, std::size_t{64} << 10> zeros{};
    for (std::size_t piece = zeros.size(); piece > 0;) {
        const ssize_t written = ::write(file, zeros.data(), piece);
        if (written < static_cast<ssize_t>(piece) && !(written < 0 && errno == EINTR))
            piece /= 2;
    }
    ::fsync(file);
    ::close(file);
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0 || disk.f_bavail != 0) {
        whyNot = fmt::format("the disk of {} still has room", folder.string());
        return false;
    }
    return true;
}

bool SmallDisk::makeRoom(const fs::path& folder) {
    std::error_code error;
    return fs::remove(folder / kFiller, error);
}

} // namespace driver
