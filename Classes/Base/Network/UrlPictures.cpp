/*
 * Shows a web picture on a sprite, from the kept file if that is recent, otherwise after a
 * download to the same path. m_awaited ties each waiting sprite to the number of its latest
 * download, and a callback with another number changes no sprite. The Requester tells whether the
 * sprite still lives before it is drawn on.
 */
#include "Base/Network/UrlPictures.h"

#include "Android/OVNetworkForAndroid.h"
#include "Base/Core/Requester.h"
#include "Base/Device/ResolutionMode.h"
#include "Base/Util/Time.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <sys/stat.h>

#include <algorithm>

namespace ov {
namespace {

constexpr int kKeptSeconds = 3 * 24 * 3600;
constexpr const char* kDefaultPicture = "user.jpg";

// A file that is missing or cannot be queried counts as not recent.
bool isRecentFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && getElapsedSeconds(status.st_mtime) < kKeptSeconds;
}

/// False when there is no picture to show.
bool show(engine::Sprite& sprite, engine::Texture* picture, bool fitToOldSize) {
    if (!picture)
        return false;
    // Read before the new texture and its rectangle replace the size.
    const engine::Size oldSize = sprite.getContentSize();
    const engine::Size size = picture->getContentSize();
    sprite.setTexture(picture);
    sprite.setTextureRect(engine::Rect({}, size));
    if (fitToOldSize) {
        // A sprite 100 wide at scale 0.5 shows 50; a picture 200 wide gets 100 / 200 * 0.5 = 0.25
        // and shows 50 again.
        sprite.setScaleX(oldSize.width / size.width * sprite.getScaleX());
        sprite.setScaleY(oldSize.height / size.height * sprite.getScaleY());
    } else if (getResolutionMode() == ResolutionMode::Low) {
        // Downloads come at full size only.
        sprite.setScale(0.5f);
    }
    return true;
}

} // namespace

std::string UrlPictures::picturePath(std::string_view fileName) {
    std::string name(fileName);
    // "a/b.png" becomes "a_b.png", and the step below turns ".." into "_..".
    std::ranges::replace_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
    if (name.empty() || name.starts_with('.'))
        name.insert(0, "_");
    return engine::Files::instance().getWritablePath() + name;
}

void UrlPictures::updateSpriteWithUrlImage(engine::Sprite* sprite, std::string_view url, std::string_view fileName,
                                           bool fitToOldSize) {
    const Requester owner(sprite);
    const std::string path = picturePath(fileName);
    // Forgets an older download even when the kept file serves, or its late picture would replace
    // the right one.
    m_awaited.erase(sprite);
    if (isRecentFile(path) && owner.isLive() &&
        show(*sprite, engine::TextureCache::instance().tryAddImage(path), fitToOldSize))
        return;

    const int download = m_awaited[sprite] = ++m_downloadCount;
    OVNetworkForAndroid::sharedNetworkForAndroid()->download(url, path, [=, this](bool ok) {
        engine::TextureCache& textures = engine::TextureCache::instance();
        // The cache may still hold the picture that this file replaced. That concerns later
        // sprites too, so it comes before the check for a stale download.
        if (ok)
            textures.remove(path);
        const auto awaited = m_awaited.find(sprite);
        if (awaited == m_awaited.end() || awaited->second != download)
            return;
        m_awaited.erase(awaited);
        if (owner.isLive() && (ok || fitToOldSize))
            show(*sprite, textures.tryAddImage(ok ? path : kDefaultPicture), fitToOldSize);
    });
}

} // namespace ov
