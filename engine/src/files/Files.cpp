#include "engine/files/Files.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

bool isThere(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_number >= 0)
            ::close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }

    bool isRegularFile() const {
        struct stat status {};
        return ::fstat(m_number, &status) == 0 && S_ISREG(status.st_mode);
    }

    /// Up to `wanted` bytes into `into`; fewer only at the file's end. Nothing when the file cannot be read.
    std::optional<std::size_t> readInto(char* into, std::size_t wanted) const {
        std::size_t filled = 0;
        while (filled < wanted) {
            const ssize_t count = ::read(m_number, into + filled, wanted - filled);
            if (count == 0)
                break;
            if (count < 0 && errno != EINTR)
                return std::nullopt;
            filled += count < 0 ? 0 : std::size_t(count);
        }
        return filled;
    }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(written < 0 ? 0 : written);
        }
        return true;
    }

    bool sync() const { return ::fsync(m_number) == 0; }

private:
    int m_number;
};

} // namespace

Files& Files::instance() {
    static auto* files = new Files;
    return *files;
}

void Files::setResourceRoot(std::string folder) {
    m_resourceRoot = withTrailingSlash(std::move(folder));
}

void Files::setWritablePath(std::string folder) {
    m_writablePath = withTrailingSlash(std::move(folder));
}

std::string Files::fullPath(std::string_view name) const {
    if (name.empty())
        return {};
    const auto existing = [](std::string folder, std::string_view file) {
        folder += file;
        return isThere(folder) ? folder : std::string();
    };
    if (name.starts_with('/'))
        return existing({}, name);
    const std::string_view bareName = name.substr(name.rfind('/') + 1);
    for (const std::string& folder : m_resolutionFolders) {
        const bool isOutside = folder.starts_with('/');
        const std::string base = withTrailingSlash(isOutside ? folder : m_resourceRoot + folder);
        std::string path = existing(base, name);
        // Pictures that were made on the device lie flat in their folder.
        if (path.empty() && isOutside && !bareName.empty() && bareName != name)
            path = existing(base, bareName);
        if (!path.empty())
            return path;
    }
    return existing(m_resourceRoot, name);
}

std::optional<std::string> Files::read(std::string_view name, std::size_t limit) const {
    ++m_readCount;
    return readFile(fullPath(name), limit);
}

Dictionary* Files::dictionaryFromFile(std::string_view name, std::size_t limit) const {
    const auto content = name.ends_with(".json") ? read(name, limit) : std::nullopt;
    const Ref<Object> tree = content ? parseJson(*content) : nullptr;
    auto* dictionary = dynamic_cast<Dictionary*>(tree.get());
    if (dictionary)
        dictionary->autorelease();
    else
        diagnostics::reportMissing(Missing::File, name);
    return dictionary;
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    const auto refuse = [&] {
        log(LogLevel::Error, "files", "%s is larger than any file of its kind (%zu bytes), and is left unread",
            path.c_str(), limit);
        return std::nullopt;
    };
    // Looked at before it is opened, so that no FIFO or device in its place keeps the reader waiting.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // A file's size costs nothing to ask, however large or sparse the file.
    if (std::uintmax_t(status.st_size) > limit)
        return refuse();
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() || !file.isRegularFile())
        return std::nullopt;
    // One byte more than the size says shows a file that has grown since, or whose size is wrong, as some file
    // systems' are; it may grow up to one byte past the limit.
    std::string content(std::size_t(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        const auto count = file.readInto(content.data() + filled, content.size() - filled);
        if (!count)
            return std::nullopt;
        filled += *count;
        if (filled < content.size())
            break;
        if (filled > limit)
            return refuse();
        content.resize(std::min(limit, 2 * filled) + 1);
    }
    content.resize(filled);
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".new";
    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.write(content) || !file.sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is only safe from a power cut once the folder is synced; not every file system can.
    FileDescriptor(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace engine
