#pragma once

#include "Base/Config/OVUserDefault.h"

#include <cstdint>
#include <string>
#include <string_view>

inline ov::OVUserDefault& deviceStore() {
    return *ov::OVUserDefault::sharedUserDefault();
}

/// The options and counters that belong to the device rather than to an account. They survive a restart, and a guest
/// has them too.
class DeviceSettings {
public:
    static constexpr std::string_view kVersionKey = "s.config.version";

    /// Writes the device's settings out.
    void flush() { deviceStore().flush(); }

    /// The device's identifier: asked for once, then kept.
    std::string uuid();

    /// The program version for which the half-size pictures were last made.
    std::string getVersion() const { return deviceStore().getStringForKey(kVersionKey, ""); }
    void setVersion(std::string_view version) { deviceStore().setStringForKey(kVersionKey, version); }
    bool getIsInProgressVersionUp() const { return get(kInProgressVersionUp); }
    void setIsInProgressVersionUp(bool value) { set(kInProgressVersionUp, value); }

    /// Index 0 is the music, 1 the effects; others read 0 and cannot be set.
    float volumeAtIndex(int index) const;
    void setVolumeAtIndex(int index, float volume);
    float musicVolume() const { return volumeAtIndex(0); }
    void setMusicVolume(float volume) { setVolumeAtIndex(0, volume); }
    float effectVolume() const { return volumeAtIndex(1); }
    void setEffectVolume(float volume) { setVolumeAtIndex(1, volume); }

    bool getIsLocalNotificationOn() const { return get(kLocalNotificationOn); }
    void setIsLocalNotificationOn(bool value) { set(kLocalNotificationOn, value); }
    bool getIsControlReverse() const { return get(kControlReverse); }
    void setIsControlReverse(bool value) { set(kControlReverse, value); }
    bool getIsResolutionHigh() const { return get(kResolutionHigh); }
    void setIsResolutionHigh(bool value) { set(kResolutionHigh, value); }

    bool getIsTipOn() const { return get(kTipOn); }
    void setIsTipOn(bool value) { set(kTipOn, value); }
    /// How many tips of a kind were shown.
    int getTipShown(int tip) const;
    void setTipShown(int tip, int count);
    bool getIsTipShownForSkinLayer() const { return get(kSkinTipShown); }
    void setIsTipShownForSkinLayer(bool value) { set(kSkinTipShown, value); }
    bool getIsTipShownForVehicleLayer() const { return get(kVehicleTipShown); }
    void setIsTipShownForVehicleLayer(bool value) { set(kVehicleTipShown, value); }

    int getStoryPlayCount() const { return deviceStore().getIntegerForKey(kStoryPlaysKey, 0); }
    void setStoryPlayCount(int count) { deviceStore().setIntegerForKey(kStoryPlaysKey, count); }
    void addStoryPlayCount(int count) { setStoryPlayCount(getStoryPlayCount() + count); }
    int getStageTutorialPlayCount() const { return deviceStore().getIntegerForKey(kTutorialPlaysKey, 0); }
    void setStageTutorialPlayCount(int count) { deviceStore().setIntegerForKey(kTutorialPlaysKey, count); }
    void addStageTutorialPlayCount(int count) { setStageTutorialPlayCount(getStageTutorialPlayCount() + count); }

    /// Whether the player was told that the device is not supported.
    bool isWarnConcent() const { return get(kWarnConcent); }
    void setWarnConcentTrue() { set(kWarnConcent, true); }

    /// In UTC seconds; 0 for never.
    std::int64_t getMailboxOpenedAt() const;
    void setMailboxOpenedAt(std::int64_t utcSeconds);

    bool getIsNewSkinAlarmNeeded() const { return get(kNewSkinAlarmNeeded); }
    void setIsNewSkinAlarmNeeded(bool value);
    bool getIsVehicleBirthdayChecked() const { return get(kVehicleBirthdayChecked); }
    void setIsVehicleBirthdayChecked(bool value) { set(kVehicleBirthdayChecked, value); }

private:
    struct Flag {
        std::string_view key;
        bool fallback;
    };

    static constexpr Flag kInProgressVersionUp{"s.config.isInProgressVersionUp", false};
    static constexpr Flag kLocalNotificationOn{"s.config.isLocalNotificationOn", true};
    static constexpr Flag kControlReverse{"b.isControlReverse", false};
    static constexpr Flag kResolutionHigh{"b.isResolutionHigh", true};
    static constexpr Flag kTipOn{"b.config.tipOn", true};
    static constexpr Flag kSkinTipShown{"b.config.tipShown.skinLayer", false};
    static constexpr Flag kVehicleTipShown{"b.config.tipShown.vehicleLayer", false};
    static constexpr Flag kWarnConcent{"b.warnConcent", false};
    static constexpr Flag kNewSkinAlarmNeeded{"b.newSkinAlarmNeeded", false};
    static constexpr Flag kVehicleBirthdayChecked{"b.config.isVehicleBirthdayChecked", false};
    static constexpr std::string_view kStoryPlaysKey = "i.storyPlayCount";
    static constexpr std::string_view kTutorialPlaysKey = "i.stageTutorialPlayCount";

    static bool get(Flag flag) { return deviceStore().getBoolForKey(flag.key, flag.fallback); }
    static void set(Flag flag, bool value) { deviceStore().setBoolForKey(flag.key, value); }
};
