#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Dictionary.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrame.h"

/// Loads sprite sheets into the frame cache, and makes animations of their numbered frames. It also assembles units
/// whose parts come from several sheets, chosen by their equipment.
class ResourceManager {
public:
    static constexpr int kMaxFrames = 128;

    static ResourceManager* sharedResourceManager();

    /// Loads NAME.json with NAME.png.
    void preloadSpriteSheetToCache(std::string_view name, bool sixteenBit = false);

    /// The cached frames that a format such as "bee-%d.png" names from 0 on, up to the first that is missing.
    std::vector<engine::SpriteFrame*> findFrames(std::string_view format) const;

    /// Those frames as an animation; null when there is none.
    engine::Action* createAnimActionWithFile(std::string_view format, float frameSeconds, bool restoreFrame = false);
    engine::Action* createRepeatedAnimActionWithFile(std::string_view format, float frameSeconds);
    /// The same for at most `count` frames of the format "PREFIX-SUFFIX".
    engine::Action* createAnimationWithFile(std::string_view prefix, std::string_view suffix, int count,
                                            float frameSeconds, bool restoreFrame);

    void preloadOurHero();
    void preloadUnit(int team, bool isHero, int index);
    /// The health bars come with another sheet.
    void preloadCharacterProgressBarHP() {}

    /// Chooses the equipment, for the functions below.
    void readItemArray(int team, int setIndex);
    /// The item that each part shows, as OVInts by part number.
    engine::Dictionary* createDictOfPartToItemIndex(std::string_view partName);
    int getNumPartsOfUnit(std::string_view prefix, std::string_view name) const;

    /// One element for each part. The batches and the animations are empty when one of them cannot be made.
    std::vector<engine::SpriteBatch*> createSpriteBatchNodeArrayOfUnit(std::string_view prefix, std::string_view name,
                                                                       int parts);
    std::vector<engine::SpriteFrame*> createSpriteFrameArrayOfUnit(std::string_view prefix, std::string_view name,
                                                                   int parts);
    /// An empty `motion` stands for `name`.
    std::vector<engine::Action*> createAnimActionArrayOfUnit(std::string_view prefix, std::string_view name, int parts,
                                                             bool repeat, float frameSeconds, bool restoreFrame,
                                                             std::string_view motion = {});

private:
    static constexpr int kEquipmentTypes = 6;

    ResourceManager() = default;

    /// "part-P-item-I"
    std::string partAndItem(std::string_view name, int part);

    std::array<int, kEquipmentTypes> m_itemIndexes{};
    engine::StringMap<engine::Ref<engine::Dictionary>> m_itemsByPartName;
    int m_equipmentSet = 0;
    int m_team = 0;
    std::string m_heroPrefix;
};
