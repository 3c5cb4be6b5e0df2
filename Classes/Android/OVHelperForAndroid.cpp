/*
 * Wraps static Java methods as plain functions. Those with a result turn a missing one into an
 * empty value and log it, while the others ignore whether the call succeeded.
 */
#include "Android/OVHelperForAndroid.h"

#include "Android/JavaClass.h"

namespace ov {
namespace {

constexpr JavaClass kHelper("com/orvane/quenfall/OVHelper", "OVHelperForAndroid");

// The caller cannot tell a failure from a real empty text or false; only the log can, where this
// line follows JavaClass's own.
template <class T>
T orReportFailure(const char* method, std::optional<T> result) {
    if (!result)
        kHelper.log(std::string(method) + " failed");
    return std::move(result).value_or(T{});
}

std::string askForText(const char* method, JavaClass::Arguments arguments = {}) {
    return orReportFailure(method, kHelper.callText(method, arguments));
}

} // namespace

std::string getUUIDForAndroid() {
    return askForText("getUuid");
}

std::string getMD5ForAndroid(std::string_view text) {
    return askForText("getMd5", {text});
}

std::string getSHA256ForAndroid(std::string_view text) {
    return askForText("getSha256", {text});
}

bool isDeviceSupportedForAndroid() {
    return orReportFailure("isDeviceSupported", kHelper.callBool("isDeviceSupported"));
}

void openURLForAndroid(std::string_view url) {
    kHelper.call("openUrl", {url});
}

void setLocalNotificationForAndroid(int id, std::int64_t seconds, std::string_view title, std::string_view text) {
    // The argument types choose the Java overload: seconds must stay 64 bits wide to be looked up
    // as a long.
    kHelper.call("setLocalNotification", {id, seconds, title, text});
}

void cancelAllLocalNotificationsForAndroid() {
    kHelper.call("cancelAllLocalNotifications");
}

} // namespace ov
