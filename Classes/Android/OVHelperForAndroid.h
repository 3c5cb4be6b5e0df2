#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The device services of the Java part. Without their Java method they give the empty text or false.
namespace ov {

std::string getUUIDForAndroid();

/// Digests are in lowercase hexadecimal.
std::string getMD5ForAndroid(std::string_view text);
std::string getSHA256ForAndroid(std::string_view text);

bool isDeviceSupportedForAndroid();
void openURLForAndroid(std::string_view url);
void setLocalNotificationForAndroid(int id, std::int64_t seconds, std::string_view title, std::string_view text);
void cancelAllLocalNotificationsForAndroid();

} // namespace ov
