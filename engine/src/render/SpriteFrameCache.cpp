/*
 * Reads JSON sheet descriptions, cuts each sheet's picture into named sprite frames and finds them
 * by name. m_sheets groups the frames by sheet file, and m_frames is an index over them by name.
 * Whatever changes m_sheets must therefore bring m_frames into line, through index() or by
 * clearing both.
 */
#include "engine/render/SpriteFrameCache.h"

#include "core/JsonNumbers.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Null when the description has no rectangle.
Ref<SpriteFrame> makeFrame(const Dictionary* description, Texture* texture) {
    const auto rect = description ? numbersAt<4>(*description, "rect") : std::nullopt;
    if (!rect)
        return nullptr;
    const auto [x, y, width, height] = *rect;
    const auto [left, top] = numbersAt<2>(*description, "offset").value_or(std::array{0.f, 0.f});
    // Without these two entries the frame counts as untrimmed: no offset, and a full size equal to
    // its rectangle.
    const auto [fullWidth, fullHeight] = numbersAt<2>(*description, "source").value_or(std::array{width, height});
    return makeRef<SpriteFrame>(texture, Rect(Point(x, y) / kArtPixelsPerUnit, Size(width, height) / kArtPixelsPerUnit),
                                Point(left, top) / kArtPixelsPerUnit, Size(fullWidth, fullHeight) / kArtPixelsPerUnit);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed, like the cache of the textures that it holds.
    static SpriteFrameCache* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFrames(std::string_view sheetFile, std::string_view pictureFile, PixelFormat format) {
    // A sheet already held is not read again, whatever picture or format is passed this time.
    if (m_sheets.contains(sheetFile))
        return true;

    const Ref<Object> parsed = parseJson(Files::instance().read(sheetFile, file_limit::kSheetBytes).value_or(""));
    const auto* description = dynamic_cast<const Dictionary*>(parsed.get());
    const auto* frames = description ? description->get<Dictionary>("frames") : nullptr;
    const auto size = description ? numbersAt<2>(*description, "size") : std::nullopt;
    // A result that is no dictionary, missing frames and a missing or non-positive size all end in
    // the same report.
    if (!frames || !size || std::ranges::min(*size) <= 0) {
        diagnostics::reportMissing(Missing::File, sheetFile);
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(pictureFile, format);
    if (!texture)
        return false;
    // Rectangles are in the description's units, so the texture must be measured in them too. If
    // the description says 1024 wide and the picture has 512 pixels, a rectangle at 512 still
    // starts halfway across.
    texture->setContentSize(Size((*size)[0], (*size)[1]) / kArtPixelsPerUnit);

    // Entered only once description and picture are both there, so a failed call can be repeated.
    Sheet& sheet = m_sheets[std::string(sheetFile)];
    for (const std::string& name : frames->keys())
        if (Ref<SpriteFrame> frame = makeFrame(frames->get<Dictionary>(name), texture))
            sheet.emplace_back(name, std::move(frame));
    index(sheet);
    return true;
}

void SpriteFrameCache::index(const Sheet& sheet) {
    // When two sheets share a name, the one indexed last wins.
    for (const auto& [name, frame] : sheet)
        m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getFrame(std::string_view name) const {
    SpriteFrame* frame = findFrame(name);
    if (!frame)
        diagnostics::reportMissing(Missing::Frame, name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findFrame(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    const auto isUnused = [](const auto& entry) { return entry.second->getReferenceCount() == 1; };
    // A count of 1 is the sheet's own reference. One frame in use elsewhere keeps its whole sheet,
    // since a sheet listed in m_sheets is taken to be complete.
    std::erase_if(m_sheets, [&](const auto& entry) { return std::ranges::all_of(entry.second, isUnused); });
    // Rebuilding, rather than erasing single names, brings back frames that a removed sheet had
    // hidden under the same name.
    m_frames.clear();
    for (const auto& [file, sheet] : m_sheets)
        index(sheet);
}

void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

} // namespace engine
