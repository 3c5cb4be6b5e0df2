#pragma once

#include "../support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

/// A new folder that is removed, with all it holds, at the end of a test; with the engine tests' way of naming and
/// filling the files in it.
class TemporaryFolder {
public:
    std::string path(const std::string& name = {}) const { return m_folder.getPath().string() + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << content;
    }

private:
    support::TempFolder m_folder;
};
