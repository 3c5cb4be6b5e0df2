#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

/// The frames of the loaded sprite sheets, by name. A sheet works at whatever size its picture has.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames that a sheet's JSON file lists; cheap when they are all there. False, and reported as missing,
    /// when either file is absent or damaged.
    bool addSpriteFrames(std::string_view sheetFile, std::string_view pictureFile,
                         PixelFormat format = PixelFormat::RGBA8888);

    /// Null, and reported as missing, when no loaded sheet has it.
    SpriteFrame* getFrame(std::string_view name) const;

    /// The same without the report, for counting numbered frames.
    SpriteFrame* findFrame(std::string_view name) const;

    /// Drops the sheets of which no frame is held by anyone else.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();

private:
    using Sheet = std::vector<std::pair<std::string, Ref<SpriteFrame>>>;

    void index(const Sheet& sheet);

    StringMap<Sheet> m_sheets;
    StringMap<SpriteFrame*> m_frames;
};

} // namespace engine
