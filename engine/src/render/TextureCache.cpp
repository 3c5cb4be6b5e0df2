#include "engine/render/TextureCache.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "render/backend/DeviceTexture.h"
#include "render/backend/Graphics.h"

#include <malloc.h>

#include <future>

namespace engine {
namespace {

/// A picture is handed over a fixed number of frames after it was asked for, rather than whenever its thread happens
/// to finish, so that a seeded game plays the same every time. The decoding is normally done by then.
constexpr int kFramesToDecode = 4;

/// Decoding leaves the allocator with tens of megabytes that it would keep. They serve the next picture of the same
/// frame, and are then given back.
bool g_hasSpareMemory = false;

using Decoded = std::optional<gfx::Bitmap>;

Decoded decode(const std::optional<std::string>& bytes, bool withPixels) {
    if (!bytes)
        return std::nullopt;
    return withPixels ? gfx::Bitmap::decode(*bytes) : gfx::Bitmap::measure(*bytes);
}

gfx::Device& device() {
    return gfx::Graphics::shared().device();
}

/// A bitmap that was only measured gets its pixels when it is first drawn.
Ref<Texture> makeTexture(const Decoded& bitmap, const std::string& path, PixelFormat format) {
    if (!bitmap || std::max(bitmap->width, bitmap->height) > device().maxTextureSide())
        return nullptr;
    auto pixels = std::make_unique<gfx::DeviceTexture>(
        [path] { return decode(readFile(path, file_limit::kPictureBytes), true).value_or(gfx::Bitmap()); },
        format == PixelFormat::RGBA4444 ? gfx::Depth::Bits16 : gfx::Depth::Bits32);
    const bool isDecoded = !bitmap->rgba.empty();
    if (isDecoded || !device().showsPixels())
        pixels->upload(*bitmap);
    g_hasSpareMemory |= isDecoded;
    const Size size(float(bitmap->width), float(bitmap->height));
    return makeRef<Texture>(std::move(pixels), size, size / Director::instance().getContentScaleFactor());
}

} // namespace

struct TextureCache::Request {
    std::string file;
    std::string path;
    std::future<Decoded> bitmap; ///< Not valid when the picture was in the cache already.
    std::function<void(Texture*)> loaded;
    std::int64_t dueFrame = 0;
    PixelFormat format = PixelFormat::RGBA8888;
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    // Never destroyed: at the process's end there may be no context left to give the textures back to.
    static TextureCache* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(std::string_view file, PixelFormat format) {
    Texture* texture = tryAddImage(file, format);
    if (!texture)
        diagnostics::reportMissing(Missing::Picture, file);
    return texture;
}

Texture* TextureCache::tryAddImage(std::string_view file, PixelFormat format) {
    if (Texture* texture = find(file))
        return texture;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty())
        return nullptr;
    return store(file,
                 makeTexture(decode(Files::instance().read(path, file_limit::kPictureBytes), device().showsPixels()),
                             path, format));
}

void TextureCache::addImageWhenSeen(std::string_view file) {
    if (const std::string path = Files::instance().fullPath(file); !path.empty() && !find(file))
        store(file, makeTexture(decode(Files::instance().read(path, file_limit::kPictureBytes), false), path,
                                PixelFormat::RGBA8888));
}

Texture* TextureCache::store(std::string_view file, Texture* texture) {
    if (texture)
        m_textures.emplace(file, texture);
    return texture;
}

void TextureCache::addImageAsync(std::string_view file, std::function<void(Texture*)> loaded, PixelFormat format) {
    Request request{std::string(file), Files::instance().fullPath(file), {},
                    std::move(loaded), m_frame + kFramesToDecode,        format};
    if (!find(file)) {
        request.bitmap = std::async(std::launch::async, [path = request.path, withPixels = device().showsPixels()] {
            return decode(readFile(path, file_limit::kPictureBytes), withPixels);
        });
    }
    m_requests.push_back(std::move(request));
}

void TextureCache::deliverLoaded() {
    if (std::exchange(g_hasSpareMemory, false))
        malloc_trim(0);

    // One a frame, which spreads the uploads.
    if (++m_frame; m_requests.empty() || m_requests.front().dueFrame > m_frame)
        return;
    Request request = std::move(m_requests.front());
    m_requests.erase(m_requests.begin());

    if (request.bitmap.valid() && !find(request.file))
        store(request.file, makeTexture(request.bitmap.get(), request.path, request.format));
    Texture* texture = addImage(request.file);
    if (request.loaded)
        request.loaded(texture);
}

void TextureCache::cancelLoading() {
    m_requests.clear();
}

Texture* TextureCache::find(std::string_view file) const {
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view file) {
    if (const auto found = m_textures.find(file); found != m_textures.end())
        m_textures.erase(found);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

} // namespace engine
