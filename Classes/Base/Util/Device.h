#pragma once

#include <string>
#include <string_view>

/// The device's services, whichever platform provides them.
namespace ov {

std::string getUUID();
/// Digests are in lowercase hexadecimal.
std::string getMD5(std::string_view text);
std::string getSHA256(std::string_view text);
bool isDeviceSupported();
void openURL(std::string_view address);
void cancelAllLocalNotifications();
/// The game schedules no notifications, so setting them only cancels the old ones.
void setLocalNotification();
/// The game shows no native alerts.
bool doesAlertViewExist();

} // namespace ov
