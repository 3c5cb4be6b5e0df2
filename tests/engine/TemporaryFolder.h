#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A new folder that is removed, with all it holds, at the end of a test.
class TemporaryFolder {
public:
    TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "engine-test-XXXXXX") {
        mkdtemp(m_path.data());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }

    std::string path(const std::string& name = {}) const { return m_path + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << content;
    }

private:
    std::string m_path;
};
