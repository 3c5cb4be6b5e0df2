#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

/// A new private folder that goes, with all that is in it, when this object does.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quenfall-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror(pattern.c_str());
            std::abort();
        }
        m_path = pattern;
    }

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& getPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace support
