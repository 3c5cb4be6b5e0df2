#include "DataManager/UserData/DeviceSettings.h"

#include "Base/Util/Device.h"
#include "engine/core/Text.h"

#include <array>

namespace {

constexpr std::string_view kUuidKey = "s.config.uuid";
constexpr std::string_view kMailboxOpenedAtKey = "s.mailboxOpenedAt";
constexpr std::array kVolumeKeys{"f.config.musicVolume", "f.config.effectVolume"};

bool isVolumeIndex(int index) {
    return index >= 0 && index < std::ssize(kVolumeKeys);
}

std::string tipKey(int tip) {
    return "i.tipShown." + std::to_string(tip);
}

} // namespace

std::string DeviceSettings::uuid() {
    std::string id = deviceStore().getStringForKey(kUuidKey, "");
    if (id.empty()) {
        id = ov::getUUID();
        deviceStore().setStringForKey(kUuidKey, id);
    }
    return id;
}

float DeviceSettings::volumeAtIndex(int index) const {
    return isVolumeIndex(index) ? deviceStore().getFloatForKey(kVolumeKeys[index], 1) : 0;
}

void DeviceSettings::setVolumeAtIndex(int index, float volume) {
    if (isVolumeIndex(index))
        deviceStore().setFloatForKey(kVolumeKeys[index], volume);
}

int DeviceSettings::getTipShown(int tip) const {
    return deviceStore().getIntegerForKey(tipKey(tip), 0);
}

void DeviceSettings::setTipShown(int tip, int count) {
    deviceStore().setIntegerForKey(tipKey(tip), count);
}

std::int64_t DeviceSettings::getMailboxOpenedAt() const {
    return engine::parseInt64(deviceStore().getStringForKey(kMailboxOpenedAtKey, ""));
}

void DeviceSettings::setMailboxOpenedAt(std::int64_t utcSeconds) {
    deviceStore().setStringForKey(kMailboxOpenedAtKey, std::to_string(utcSeconds));
    flush();
}

void DeviceSettings::setIsNewSkinAlarmNeeded(bool value) {
    set(kNewSkinAlarmNeeded, value);
    flush();
}
