#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

/// The folder with the player's settings, pending purchases, pictures and local server database.
///
/// It is locked while it is open, because two games that shared it would overwrite each other's settings.
class DataFolder {
public:
    /// $XDG_DATA_HOME/quenfall, by default under ~/.local/share; empty when there is no home either.
    static std::filesystem::path getDefaultPath();

    /// Makes the folder, private to its owner, when it is missing. Null, with the reason, when it cannot be used.
    static std::unique_ptr<DataFolder> open(const std::filesystem::path& path, std::string& error);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// An absolute path.
    const std::filesystem::path& getPath() const { return m_path; }

private:
    DataFolder(std::filesystem::path path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    std::filesystem::path m_path;
    int m_lock;
};

} // namespace desktop
