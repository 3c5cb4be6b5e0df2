#include "engine/core/Dictionary.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "shell/Phone.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
namespace limit = engine::file_limit;

/// What bounds a built file when the game reads it; nothing for a file that it never reads.
std::optional<std::size_t> boundOf(const fs::path& file) {
    const std::string name = file.filename();
    const std::string extension = file.extension();
    if (extension == ".png" || extension == ".jpg")
        return limit::kPictureBytes;
    if (extension == ".ogg")
        return limit::kSoundBytes;
    if (extension == ".ttf" || extension == ".ttc")
        return limit::kOutlineFontBytes;
    if (extension == ".fnt")
        return limit::kBitmapFontBytes;
    if (name.ends_with("-info.json"))
        return limit::kSpriteDescriptionBytes;
    if (extension == ".json") {
        const engine::Ref<engine::Object> tree =
            engine::parseJson(engine::readFile(file, limit::kSheetBytes).value_or(""));
        const auto* description = dynamic_cast<const engine::Dictionary*>(tree.get());
        if (description && description->get<engine::Dictionary>("frames"))
            return limit::kSheetBytes;
        if (description && description->get<engine::Text>("totalParticles"))
            return limit::kParticleBytes;
    }
    ADD_FAILURE() << file << " is of no kind that has a bound; give it one in FileLimits.h";
    return std::nullopt;
}

// A picture or a sound that grows past what its reader takes would go missing on every device: this fails first.
TEST(ResourceFilesTest, EachFitsTheBoundOfItsKind) {
    const fs::path build = desktop::getInstallFolder();
    int checked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "resources")) {
        // The fonts' licences go along with them, unread.
        if (!entry.is_regular_file() || entry.path().filename().string().ends_with(".licence.txt"))
            continue;
        if (const auto bound = boundOf(entry.path())) {
            EXPECT_LE(entry.file_size(), *bound) << entry.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // An overlay replaces the configuration section by section, and so may be as large as all of it.
    EXPECT_LE(fs::file_size(build / "content/config.json"), limit::kConfigOverlayBytes);
}

} // namespace
