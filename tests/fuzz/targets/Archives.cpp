// An input is a downloaded zip file.

#include "Base/Device/Archive.h"
#include "fuzz/Targets.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

void fuzz::archives(std::string_view input) {
    static const support::TempFolder scratch;
    const fs::path zip = scratch.getPath() / "download.zip";
    // Deep enough that an entry which climbs out is still found, and harms nothing.
    const fs::path root = scratch.getPath() / "root";
    const fs::path folder = root / "1/2/3/unpacked";
    fs::create_directories(folder);
    writeFile(zip, input);

    ov::unpackArchive(zip, folder / "", [](const std::string& path) {
        std::error_code error;
        fs::create_directories(path, error);
        return !error;
    });

    fs::remove_all(folder);
    for (fs::path parent = folder.parent_path(); parent != scratch.getPath(); parent = parent.parent_path()) {
        require(fs::is_empty(parent), "nothing is unpacked outside the folder");
        fs::remove(parent);
    }
}
