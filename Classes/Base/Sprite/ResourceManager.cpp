/*
 * Turns names and configuration into cached sheets, frames, batches and animations. Sheets must be
 * in the frame cache before frames or animations are looked up by name. For units made of parts,
 * readItemArray picks the equipment, getNumPartsOfUnit counts the parts, and the three array
 * builders then give one element per part in the same order. They share partAndItem, so sheet,
 * first frame and animation agree on the item a part shows.
 */
#include "Base/Sprite/ResourceManager.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Core/OVInt.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"

using engine::Action;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

// Bounds the search for part files in getNumPartsOfUnit.
constexpr int kMaxParts = 128;

// Numbers run from 0 and stop at the first gap: with frames 0, 1 and 3 cached, the result holds
// two frames and 3 is not reached.
std::vector<SpriteFrame*> collectFrames(std::string_view format, int limit) {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < limit; ++i) {
        SpriteFrame* frame = SpriteFrameCache::instance().findFrame(ov::formatText(format, i));
        if (!frame)
            break;
        frames.push_back(frame);
    }
    return frames;
}

Action* animationOf(const std::vector<SpriteFrame*>& frames, float frameSeconds, bool restoreFrame) {
    return frames.empty() ? nullptr : engine::act::animate(frames, frameSeconds, restoreFrame);
}

// For team 0, hero 2 the key is "Team[0].Hero[2].Sprite.Image File Prefix".
const char* sheetOfUnit(int team, bool isHero, int index) {
    return ov::config().cstringForKey("Team[%d].%s[%d].Sprite.Image File Prefix", team, isHero ? "Hero" : "Minion",
                                      index);
}

} // namespace

ResourceManager* ResourceManager::sharedResourceManager() {
    // Created at the first call and not deleted, so it stays usable until the process ends.
    static auto* const instance = new ResourceManager;
    return instance;
}

void ResourceManager::preloadSpriteSheetToCache(std::string_view name, bool sixteenBit) {
    SpriteFrameCache::instance().addSpriteFrames(fmt::format("{}.json", name), fmt::format("{}.png", name),
                                                 sixteenBit ? engine::PixelFormat::RGBA4444
                                                            : engine::PixelFormat::RGBA8888);
}

std::vector<SpriteFrame*> ResourceManager::findFrames(std::string_view format) const {
    return collectFrames(format, kMaxFrames);
}

Action* ResourceManager::createAnimActionWithFile(std::string_view format, float frameSeconds, bool restoreFrame) {
    return animationOf(findFrames(format), frameSeconds, restoreFrame);
}

Action* ResourceManager::createRepeatedAnimActionWithFile(std::string_view format, float frameSeconds) {
    Action* pass = createAnimActionWithFile(format, frameSeconds);
    // The check keeps a missing animation null instead of wrapping null in an endless repeat.
    return pass ? engine::act::repeatForever(pass) : nullptr;
}

Action* ResourceManager::createAnimationWithFile(std::string_view prefix, std::string_view suffix, int count,
                                                 float frameSeconds, bool restoreFrame) {
    // fmt replaces only the braces, so a "%d" in the prefix or suffix survives for collectFrames
    // to fill.
    const std::string format = fmt::format("{}-{}", prefix, suffix);
    const std::vector<SpriteFrame*> frames = collectFrames(format, count);
    // The number of frames found is also the number of the first missing one: with a count of 5
    // and frames 0 to 2 present, the log names frame 3. The three frames still play; with none the
    // result is null.
    if (std::ssize(frames) < count)
        engine::log("(ResourceManager) warning: file not found (%s)", ov::formatText(format, frames.size()).c_str());
    return animationOf(frames, frameSeconds, restoreFrame);
}

void ResourceManager::preloadOurHero() {
    m_heroPrefix = sheetOfUnit(m_team, true, 0);
    preloadSpriteSheetToCache(m_heroPrefix, true);
    engine::log("Images for hero loaded (image:%s)", m_heroPrefix.c_str());
}

void ResourceManager::preloadUnit(int team, bool isHero, int index) {
    const std::string attack = "default-attack";
    preloadSpriteSheetToCache(sheetOfUnit(team, isHero, index), true);
    preloadSpriteSheetToCache(attack, true);
    // Completes names such as "default-attack-start"; the sheet and these four effects are the
    // same for every unit.
    for (const char* phase : {"-start", "-move", "-contact", "-finish"})
        ov::OVAudio::sharedAudio()->preloadEffectWithName(attack + phase);
}

void ResourceManager::readItemArray(int team, int setIndex) {
    // The cached dictionaries were built from the previous set and item indexes, so they must go,
    // or createDictOfPartToItemIndex would keep returning them.
    m_itemsByPartName.clear();
    if (team == 0)
        m_itemIndexes = {0, 1, 1, 1, 1, 0};
    m_equipmentSet = setIndex;
}

engine::Dictionary* ResourceManager::createDictOfPartToItemIndex(std::string_view partName) {
    // A reference into the map, so the assignment below fills the cache entry itself. A part name
    // without any configured parts is cached too, as an empty dictionary.
    engine::Ref<engine::Dictionary>& items = m_itemsByPartName[std::string(partName)];
    if (items)
        return items;
    items = engine::Dictionary::create();
    for (int type = 0; type < kEquipmentTypes; ++type) {
        const ov::KeyPath parts("Equipment[%d].Type[%d].Character Sprite.%s", m_equipmentSet, type, partName);
        // The configuration lists the part numbers that an equipment type covers. If type 1 lists
        // part 4 and its item index is 1, the entry is "4" with 1.
        for (int i = 0; i < ov::config().countForKey(parts.text()); ++i)
            items->set(std::to_string(ov::config().int0ForKey("%s[%d]", parts.text(), i)),
                       ov::OVInt::create(m_itemIndexes[type]));
    }
    return items;
}

std::string ResourceManager::partAndItem(std::string_view name, int part) {
    const auto* item = createDictOfPartToItemIndex(name)->get<ov::OVInt>(std::to_string(part));
    // A part that no equipment type lists shows item 0, so part 7 becomes "part-7-item-0".
    return fmt::format("part-{}-item-{}", part, item ? item->toInt() : 0);
}

int ResourceManager::getNumPartsOfUnit(std::string_view prefix, std::string_view name) const {
    // The first missing number is the count: parts 0 to 2 give 3. Only item 0 is probed, so each
    // part needs that sheet whatever it wears. Finding all 128 gives 0, the same as finding none.
    for (int part = 0; part < kMaxParts; ++part)
        if (!engine::Files::instance().exists(fmt::format("{}-{}-part-{}-item-0.json", prefix, name, part)))
            return part;
    return 0;
}

std::vector<engine::SpriteBatch*> ResourceManager::createSpriteBatchNodeArrayOfUnit(std::string_view prefix,
                                                                                    std::string_view name, int parts) {
    std::vector<engine::SpriteBatch*> batches;
    for (int part = 0; part < parts; ++part) {
        const std::string sheet = fmt::format("{}-{}-{}", prefix, name, partAndItem(name, part));
        // One sheet that fails drops the whole list, since a shorter one would no longer match the
        // unit's parts.
        if (!SpriteFrameCache::instance().addSpriteFrames(sheet + ".json", sheet + ".png"))
            return {};
        batches.push_back(engine::SpriteBatch::create(sheet + ".png"));
    }
    return batches;
}

std::vector<SpriteFrame*> ResourceManager::createSpriteFrameArrayOfUnit(std::string_view prefix, std::string_view name,
                                                                        int parts) {
    std::vector<SpriteFrame*> frames;
    // Takes frame 0 of each part. The sheets must be loaded already, which
    // createSpriteBatchNodeArrayOfUnit does.
    for (int part = 0; part < parts; ++part)
        frames.push_back(SpriteFrameCache::instance().getFrame(
            fmt::format("{}-{}-0-{}.png", prefix, name, partAndItem(name, part))));
    return frames;
}

std::vector<Action*> ResourceManager::createAnimActionArrayOfUnit(std::string_view prefix, std::string_view name,
                                                                  int parts, bool repeat, float frameSeconds,
                                                                  bool restoreFrame, std::string_view motion) {
    std::vector<Action*> actions;
    for (int part = 0; part < parts; ++part) {
        // The motion replaces the name in the file name only; the item is still looked up under
        // the name. The "%d" stays for the frame number, as in "PREFIX-NAME-%d-part-2-item-0.png".
        const std::string format =
            fmt::format("{}-{}-%d-{}.png", prefix, motion.empty() ? name : motion, partAndItem(name, part));
        // A repeated animation ignores restoreFrame.
        Action* action = repeat ? createRepeatedAnimActionWithFile(format, frameSeconds)
                                : createAnimActionWithFile(format, frameSeconds, restoreFrame);
        // One part without frames cancels the set, because runAnimActionWithArray needs an action
        // for each part. It is logged only when no separate motion was asked for.
        if (!action) {
            if (motion.empty())
                engine::log("no frame file: %s", format.c_str());
            return {};
        }
        actions.push_back(action);
    }
    return actions;
}
