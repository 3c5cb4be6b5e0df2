#pragma once

#include "engine/core/Dictionary.h"
#include "engine/files/FileLimits.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds files by name. A relative name is tried in each resolution folder in turn and then in the resource root; an
/// absolute one stands for itself. Nothing is cached, since the game adds files while it runs.
class Files {
public:
    static Files& instance();

    /// Where the packaged resources are. Both folders are kept with a trailing slash.
    void setResourceRoot(std::string folder);
    const std::string& getResourceRoot() const { return m_resourceRoot; }

    void setWritablePath(std::string folder);
    const std::string& getWritablePath() const { return m_writablePath; }

    /// The app's zip package; empty where the resources lie unpacked.
    void setPackagePath(std::string path) { m_packagePath = std::move(path); }
    const std::string& getPackagePath() const { return m_packagePath; }

    /// Each is absolute, or relative to the resource root.
    void setResolutionFolders(std::vector<std::string> folders) { m_resolutionFolders = std::move(folders); }
    const std::vector<std::string>& getResolutionFolders() const { return m_resolutionFolders; }

    /// The absolute path of a file or folder; empty when there is none.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    /// The file found by that name, as `readFile` reads it with the bound of its kind (see FileLimits.h).
    std::optional<std::string> read(std::string_view name, std::size_t limit) const;

    /// A ".json" file as an autoreleased tree; null, and reported as missing, when it is absent, larger than the limit
    /// or no JSON object.
    Dictionary* dictionaryFromFile(std::string_view name, std::size_t limit) const;

    /// How many files were read so far; shows whether a stretch of play touches the disk.
    int getReadCount() const { return m_readCount; }

private:
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::string m_packagePath;
    std::vector<std::string> m_resolutionFolders;
    mutable int m_readCount = 0;
};

/// The whole file at a path, when it holds no more than `limit` bytes. Nothing when it is absent, no regular file,
/// cannot be read or holds more: such a file is damaged, and is never read past `limit` + 1 bytes, however large it
/// claims or turns out to be. Safe on any thread.
std::optional<std::string> readFile(const std::string& path, std::size_t limit);

/// Writes by temporary file, sync and rename, for the owner's eyes only: a crash at any moment leaves the old content
/// or the new.
bool writeFileAtomically(const std::string& path, std::string_view content);

} // namespace engine
