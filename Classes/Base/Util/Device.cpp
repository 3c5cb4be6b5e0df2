/*
 * Hands device calls to the Android helper and returns its answers unchanged. Two answers are
 * settled here instead: setting a notification comes down to cancelling, and a native alert is
 * reported as absent.
 */
#include "Base/Util/Device.h"

#include "Android/OVHelperForAndroid.h"

namespace ov {

std::string getUUID() {
    return getUUIDForAndroid();
}

std::string getMD5(std::string_view text) {
    return getMD5ForAndroid(text);
}

std::string getSHA256(std::string_view text) {
    return getSHA256ForAndroid(text);
}

bool isDeviceSupported() {
    return isDeviceSupportedForAndroid();
}

void openURL(std::string_view address) {
    openURLForAndroid(address);
}

void cancelAllLocalNotifications() {
    cancelAllLocalNotificationsForAndroid();
}

void setLocalNotification() {
    cancelAllLocalNotifications();
}

bool doesAlertViewExist() {
    return false;
}

} // namespace ov
