#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ov {

/// Puts pictures from the web on sprites that show a placeholder meanwhile. A picture is kept in the writable folder
/// and used from there for three days.
class UrlPictures {
public:
    /// The sprite must be in the live-object registry. With `fitToOldSize`, as for a photo, it keeps the size it has
    /// on the screen, and a failed download shows "user.jpg"; without, a failure leaves the placeholder.
    void updateSpriteWithUrlImage(engine::Sprite* sprite, std::string_view url, std::string_view fileName,
                                  bool fitToOldSize);

    /// Where a picture of that name is kept. Names are built from ids and addresses that come from outside, so the
    /// path lies directly in the writable folder whatever the name holds.
    static std::string picturePath(std::string_view fileName);

private:
    /// The download that each waiting sprite was last asked for: list rows are recycled faster than pictures arrive.
    std::unordered_map<const engine::Sprite*, int> m_awaited;
    int m_downloadCount = 0;
};

} // namespace ov
