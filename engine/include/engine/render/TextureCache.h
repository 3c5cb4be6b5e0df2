#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StringMap.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Loads each picture (PNG or JPEG) once, by a name that Files can find or by absolute path.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null, and reported as missing, when the file is absent or damaged. The format counts at the first load.
    Texture* addImage(std::string_view file, PixelFormat format = PixelFormat::RGBA8888);

    /// The same without the report, for a picture that may well be absent.
    Texture* tryAddImage(std::string_view file, PixelFormat format = PixelFormat::RGBA8888);

    /// Takes only the picture's size now, and its pixels when it is first on screen: for the cards of a long list.
    void addImageWhenSeen(std::string_view file);

    /// Decodes on another thread and calls back, with null on failure, in a later frame.
    void addImageAsync(std::string_view file, std::function<void(Texture*)> loaded = {},
                       PixelFormat format = PixelFormat::RGBA8888);

    /// Null unless loaded.
    Texture* find(std::string_view file) const;

    /// Forgets a picture whose file has changed; its holders keep the old one.
    void remove(std::string_view file);
    void removeUnusedTextures();
    void removeAllTextures();
    int count() const { return static_cast<int>(m_textures.size()); }

    /// Hands over the pictures that were decoded meanwhile. The frame loop calls it.
    void deliverLoaded();
    /// Forgets the pictures still to come, without calling back.
    void cancelLoading();

private:
    struct Request;

    TextureCache();
    ~TextureCache();
    Texture* store(std::string_view file, Texture* texture);

    StringMap<Ref<Texture>> m_textures;
    std::vector<Request> m_requests;
    std::int64_t m_frame = 0;
};

} // namespace engine
