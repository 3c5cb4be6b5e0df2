/*
 * Finds, creates and locks the folder for the game's data. open() reports a refusal through its
 * error string and a null result; on success the returned object holds the lock file's descriptor,
 * and with it the lock, until it is destroyed.
 */
#include "shell/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

namespace fs = std::filesystem;

fs::path DataFolder::getDefaultPath() {
    // The XDG rules say to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "quenfall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/quenfall";
    return {};
}

std::unique_ptr<DataFolder> DataFolder::open(const fs::path& path, std::string& error) {
    if (path.empty()) {
        error = "there is no home folder to keep the game's data in; name a folder with --data-dir";
        return nullptr;
    }
    const auto refuse = [&](const std::string& reason) {
        error = fmt::format("cannot use the data folder {}: {}", path.string(), reason);
        return nullptr;
    };

    std::error_code failure;
    // True only if the folder was newly made, so the permissions of an existing one stay as they
    // are.
    if (fs::create_directories(path, failure))
        fs::permissions(path, fs::perms::owner_all, failure);
    const fs::path absolute = failure ? fs::path() : fs::canonical(path, failure);
    if (failure)
        return refuse(failure.message());
    if (access(absolute.c_str(), W_OK | X_OK) != 0)
        return refuse(std::strerror(errno));

    const int lock = ::open((absolute / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return refuse(std::strerror(errno));
    // From here the object owns the descriptor, so the refusal below closes it too.
    std::unique_ptr<DataFolder> folder(new DataFolder(absolute, lock));
    // Only a lock held elsewhere refuses the folder; if flock fails for another reason, the folder
    // opens all the same.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return refuse("another Quenfall is running on it");
    return folder;
}

DataFolder::~DataFolder() {
    close(m_lock);
}

} // namespace desktop
