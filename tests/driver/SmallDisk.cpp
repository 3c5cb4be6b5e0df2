/*
 * Gives a journey a tmpfs of limited size and fills or empties it on request. mount first moves
 * the process into its own user and mount namespaces, which is what allows an ordinary user to
 * mount at all, and the returned object unmounts the disk when destroyed. fill and makeRoom need
 * no such object: they work on a folder and agree only on the names of the filler files, so one
 * process can mount and its children can fill.
 */
#include "driver/SmallDisk.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace driver {
namespace {

namespace fs = std::filesystem;

/// Where `fill` writes: hidden names, which the game never reads.
constexpr std::string_view kFiller = ".filler";

bool writeProcessFile(const char* name, const std::string& text) {
    std::ofstream file(name);
    return static_cast<bool>(file << text << std::flush);
}

/// This process alone gets a user namespace, in which its user is itself and holds every right, and with it a mount
/// namespace of its own. Its children are born into both.
bool enterNamespaces(std::string& whyNot) {
    // Read before unshare: until the maps are written, the new namespace shows the overflow ids
    // instead of these.
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        whyNot = fmt::format("no user namespace: {}", std::strerror(errno));
        return false;
    }
    // The order matters: without privilege the kernel takes a gid_map only once setgroups is
    // denied. For user 1000 the map reads "1000 1000 1", one id that stands for itself.
    if (!writeProcessFile("/proc/self/setgroups", "deny") ||
        !writeProcessFile("/proc/self/uid_map", fmt::format("{} {} 1", user, user)) ||
        !writeProcessFile("/proc/self/gid_map", fmt::format("{} {} 1", group, group))) {
        whyNot = "the user namespace takes no map of this user";
        return false;
    }
    // Keeps mounts made here from spreading to the namespace the process came from.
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
    const std::string options = fmt::format("size={},nr_inodes={},mode=0700", bytes, kFiles);
    if (::mount("quenfall-small-disk", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        whyNot = fmt::format("no tmpfs can be mounted: {}", std::strerror(errno));
        return nullptr;
    }
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
}

SmallDisk::~SmallDisk() {
    // Detaching works even while a file on the disk is still open.
    if (::umount2(m_folder.c_str(), MNT_DETACH) != 0)
        fmt::print(stderr, "{} cannot be unmounted: {}\n", m_folder.string(), std::strerror(errno));
}

namespace {

bool fillBytes(const fs::path& folder, std::uintmax_t spare, std::string& whyNot) {
    const fs::path filler = folder / kFiller;
    // Appending lets a second call go on at the end of an earlier filler.
    const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) {
        whyNot = fmt::format("{} cannot be made: {}", filler.string(), std::strerror(errno));
        return false;
    }
    // Smaller and smaller pieces, down to a byte, so that the last block is full too.
    const std::array<char, std::size_t{64} << 10> zeros{};
    for (std::size_t piece = zeros.size(); piece > 0;) {
        // A full write repeats the same size, an interrupted one is tried again, and a short or
        // failed one halves it. From 65536 it goes down to 1 and then to 0, which ends the loop.
        const ssize_t written = ::write(file, zeros.data(), piece);
        if (written < static_cast<ssize_t>(piece) && !(written < 0 && errno == EINTR))
            piece /= 2;
    }
    // Writing until nothing fits and then cutting the spare bytes off the end avoids having to
    // reckon the free space beforehand. The cut is at most the filler's whole length.
    struct stat status {};
    ::fstat(file, &status);
    ::ftruncate(file, status.st_size - static_cast<off_t>(std::min<std::uintmax_t>(spare, status.st_size)));
    ::fsync(file);
    ::close(file);
    return true;
}

bool fillFiles(const fs::path& folder, std::uintmax_t spare) {
    std::vector<fs::path> made;
    for (int number = 1;; ++number) {
        // Since O_EXCL refuses a name that exists, made lists only files of this call, and the
        // loop below removes no others.
        const fs::path filler = folder / fmt::format("{}-{}", kFiller, number);
        const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0)
            break;
        ::close(file);
        made.push_back(filler);
    }
    // With a spare of 3 the last three files go again, which frees three places in the table.
    for (; spare > 0 && !made.empty(); --spare, made.pop_back())
        ::unlink(made.back().c_str());
    return true;
}

} // namespace

bool SmallDisk::fill(const fs::path& folder, Room room, std::uintmax_t spare, std::string& whyNot) {
    const bool filled = room == Room::Bytes ? fillBytes(folder, spare, whyNot) : fillFiles(folder, spare);
    struct statvfs disk {};
    if (!filled || ::statvfs(folder.c_str(), &disk) != 0)
        return false;
    // Free bytes are counted in whole blocks, so spare must be a multiple of the block size: with
    // blocks of 4096, 8192 can be met but 100 cannot.
    const std::uintmax_t left = room == Room::Bytes ? std::uintmax_t{disk.f_bavail} * disk.f_frsize : disk.f_favail;
    if (left != spare) {
        whyNot = fmt::format("the disk of {} has {} {} left", folder.string(), left,
                             room == Room::Bytes ? "bytes" : "files");
        return false;
    }
    return true;
}

bool SmallDisk::makeRoom(const fs::path& folder) {
    bool found = false;
    std::error_code error;
    // A folder that cannot be read gives an empty loop, and so false.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        if (name == kFiller || name.starts_with(std::string(kFiller) + '-'))
            found = fs::remove(entry.path(), error) || found;
    }
    return found;
}

} // namespace driver
