/*
 * Keeps one notice in the device's settings, together with a flag that is 1 while it waits to be
 * shown and 0 afterwards. offer stores a notice and sets the flag, waitingText reads both, and
 * markShown clears the flag.
 */
#include "Layer/Notice/Notice.h"

#include "Base/Config/OVUserDefault.h"
#include "Base/Util/Time.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <fmt/chrono.h>

namespace notice {
namespace {

constexpr std::string_view kIdKey = "i.noticeId";
constexpr std::string_view kTextKey = "s.noticeText";
constexpr std::string_view kDateKey = "s.noticeTime";
constexpr std::string_view kIsNewKey = "i.newNotice";

constexpr float kBannerY = 277;
constexpr float kLabelY = 273;

ov::OVUserDefault& settings() {
    return *ov::OVUserDefault::sharedUserDefault();
}

// Written like the server's start_date, for example 2024-03-09, because offer compares the two as
// strings.
std::string localDate() {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(static_cast<std::time_t>(ov::getUtcSeconds())));
}

} // namespace

void offer(const ov::Record& row) {
    const int id = row.integer("id");
    const int keptId = settings().getIntegerForKey(kIdKey);
    engine::log("noticelayer:updatenotice: msgId:%d, oldId: %d", id, keptId);
    // Ids have to grow: with 7 kept, a row with id 7 or 6 is dropped. If several rows start today,
    // each newer one replaces the one before, so the highest id remains.
    if (id <= keptId || row.text("start_date") != localDate())
        return;
    settings().setIntegerForKey(kIdKey, id);
    settings().setStringForKey(kTextKey, row.text("content"));
    settings().setStringForKey(kDateKey, row.text("start_date"));
    settings().setIntegerForKey(kIsNewKey, 1);
    settings().flush();
}

std::string waitingText() {
    return settings().getIntegerForKey(kIsNewKey) == 1 ? settings().getStringForKey(kTextKey) : std::string();
}

// The id and text stay in the settings, so offer does not take the same notice again.
void markShown() {
    settings().setIntegerForKey(kIsNewKey, 0);
}

engine::Sprite* makeBanner() {
    auto* banner = engine::Sprite::create("notice-background.png");
    banner->setPosition({engine::winSize().width / 2, kBannerY});
    banner->setOpacity(0);
    return banner;
}

// Only the height is set; x depends on the text's width and is left to the caller.
ov::OVLabelTTF* makeLabel() {
    auto* label = ov::OVLabelTTF::create("", "Arial", 12);
    label->setColor({255, 0, 0});
    label->setPositionY(kLabelY);
    label->setVisible(false);
    return label;
}

} // namespace notice
