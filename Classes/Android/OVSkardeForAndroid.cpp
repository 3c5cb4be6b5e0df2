/*
 * Links the game to the Java class OVSkarde for login, friends, ranks and messages. A request
 * stores its requester and callback in a slot of its own kind, then calls Java. The answer arrives
 * in an exported function, is queued with its ok flag and text, and on the engine's thread reaches
 * the matching callback method, which converts it and empties the slot. Requests of different
 * kinds can wait side by side, but a second of the same kind replaces the first.
 */
#include "Android/OVSkardeForAndroid.h"

#include "Android/JavaClass.h"
#include "Android/JavaText.h"
#include "Base/Network/Record.h"
#include "Base/Util/Files.h"
#include "engine/core/Json.h"

#include <utility>

namespace ov {
namespace {

constexpr JavaClass kSkarde("com/orvane/quenfall/OVSkarde", "OVSkardeForAndroid");

// Null unless the text is a JSON object. The parsed value's temporary Ref lasts until the returned
// Ref has taken hold, so the cast and the return belong in one statement.
engine::Ref<engine::Dictionary> parseObject(std::string_view json) {
    return dynamic_cast<engine::Dictionary*>(engine::parseJson(json).get());
}

// A zero flag gives null even if the text holds an object; loginCallback reads that text
// separately for the reason.
engine::Ref<engine::Dictionary> objectOf(const OVJniCallbackArg& arg) {
    return arg.value == 0 ? nullptr : parseObject(arg.text);
}

// Separates failure from emptiness: ok 0 or unreadable text gives null, while ok 1 with "{}" gives
// an empty array because the key is missing.
engine::Ref<engine::Array> listOf(const OVJniCallbackArg& arg, std::string_view key) {
    const engine::Ref<engine::Dictionary> reply = objectOf(arg);
    if (!reply)
        return nullptr;
    auto* list = reply->get<engine::Array>(key);
    return list ? list : engine::Array::create();
}

/// Forgets the requester first, so that its callback can ask again.
template <class Argument, class Value>
void answer(Delivery<Argument>& waiting, Value value) {
    // Value may differ from Argument: for dictionaries and lists it is a Ref, which keeps the
    // object alive during the call while the callback receives the bare pointer.
    OVLambda<Argument, Value>(std::exchange(waiting, {}), std::move(value)).callLambda();
}

// The method is a template argument rather than a captured value, because only a lambda without
// captures converts to the plain function pointer that runCallback takes.
template <void (OVSkardeForAndroid::*Callback)(const OVJniCallbackArg&)>
void handOver(int ok, std::string json = {}) { // NOLINT(performance-unnecessary-value-param): it is moved.
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) { (OVSkardeForAndroid::sharedSkardeForAndroid()->*Callback)(arg); },
        {.text = std::move(json), .value = ok});
}

} // namespace

OVSkardeForAndroid* OVSkardeForAndroid::sharedSkardeForAndroid() {
    static auto* const bridge = new OVSkardeForAndroid;
    return bridge;
}

bool OVSkardeForAndroid::isLoggedIn() const {
    // A failed call gives nullopt, which is not equal to 1, so it reads as not logged in.
    return kSkarde.callInt("isLoggedIn") == 1;
}

std::string OVSkardeForAndroid::getAccessToken() const {
    // A failed call and a null String both end as the empty text.
    return kSkarde.callText("getAccessToken").value_or("");
}

void OVSkardeForAndroid::reg() {
    kSkarde.call("reg");
}

void OVSkardeForAndroid::sendMessage(std::string_view receiverId, std::string_view text, Requester target,
                                     OVLambdaBool::Lambda callback) {
    // Stored before the call, so the slot is filled whenever the answer comes. A request still
    // waiting here is replaced and its callback is not called.
    m_sendMessage = {target, std::move(callback)};
    // Three texts make a signature with three String parameters; leaving out the last would look
    // up a different Java method.
    kSkarde.call("sendMessage", {receiverId, text, std::string_view()});
}

void OVSkardeForAndroid::login(Requester target, OVLambdaDictionary::Lambda callback) {
    m_login = {target, std::move(callback)};
    kSkarde.call("login");
}

void OVSkardeForAndroid::logout(Requester target, OVLambdaBool::Lambda callback) {
    m_logout = {target, std::move(callback)};
    kSkarde.call("logout");
}

void OVSkardeForAndroid::unregister(Requester target, OVLambdaBool::Lambda callback) {
    m_unregister = {target, std::move(callback)};
    kSkarde.call("unregister");
}

void OVSkardeForAndroid::getAppFriends(Requester target, OVLambdaArray::Lambda callback) {
    m_getAppFriends = {target, std::move(callback)};
    kSkarde.call("getAppFriends");
}

void OVSkardeForAndroid::getNotAppFriends(Requester target, OVLambdaArray::Lambda callback) {
    m_getNotAppFriends = {target, std::move(callback)};
    kSkarde.call("getNotAppFriends");
}

void OVSkardeForAndroid::getSchoolRank(Requester target, OVLambdaArray::Lambda callback) {
    m_getSchoolRank = {target, std::move(callback)};
    kSkarde.call("getSchoolRank");
}

// A failed login says why with the platform's own code for a token that it does not take, and whether the token was
// set aside for good; or that the device has no room for a new account's token.
void OVSkardeForAndroid::loginCallback(const OVJniCallbackArg& arg) {
    const Record why(arg.value == 0 ? parseObject(arg.text).get() : nullptr);
    // The order of the tests ranks the reasons: no_room wins whatever the code says, any code but
    // LoginRequired means NoAnswer, and only then does set_aside part SetAside from Refused.
    if (why.flag("no_room"))
        m_loginFailure = LoginFailure::NoRoom;
    else if (why.code() != ResultCode::LoginRequired)
        m_loginFailure = LoginFailure::NoAnswer;
    else
        m_loginFailure = why.flag("set_aside") ? LoginFailure::SetAside : LoginFailure::Refused;
    // Comes last, so that a callback that receives null already finds the new m_loginFailure.
    answer(m_login, objectOf(arg));
}

void OVSkardeForAndroid::logoutCallback(const OVJniCallbackArg& arg) {
    // Any flag other than 0 counts as success.
    answer(m_logout, arg.value != 0);
}

void OVSkardeForAndroid::unregisterCallback(const OVJniCallbackArg& arg) {
    answer(m_unregister, arg.value != 0);
}

void OVSkardeForAndroid::sendMessageCallback(const OVJniCallbackArg& arg) {
    answer(m_sendMessage, arg.value != 0);
}

void OVSkardeForAndroid::getAppFriendsCallback(const OVJniCallbackArg& arg) {
    // Each list has its own key in the reply. A key that does not match gives an empty list rather
    // than an error, so a change must be made on the Java side too.
    answer(m_getAppFriends, listOf(arg, "app_friends_info"));
}

void OVSkardeForAndroid::getNotAppFriendsCallback(const OVJniCallbackArg& arg) {
    answer(m_getNotAppFriends, listOf(arg, "friends_info"));
}

void OVSkardeForAndroid::getSchoolRankCallback(const OVJniCallbackArg& arg) {
    answer(m_getSchoolRank, listOf(arg, "players"));
}

// Java starts this one by itself, so there is no slot to answer and the argument goes unused.
void OVSkardeForAndroid::clearProfilePhotos(const OVJniCallbackArg&) {
    clearAccountProfilePhotos();
}

extern "C" {

// The Java VM finds a native method by this exported name, built from package, class and method,
// so renaming either side breaks the link. The JSON is copied here, while its reference is still
// valid.
JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_loginCallback(JNIEnv* env, jclass, jint ok, jstring json) {
    handOver<&OVSkardeForAndroid::loginCallback>(ok, fromJavaText(env, json));
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_logoutCallback(JNIEnv*, jclass, jint ok) {
    // Only the flag travels; the text keeps its empty default.
    handOver<&OVSkardeForAndroid::logoutCallback>(ok);
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_unregisterCallback(JNIEnv*, jclass, jint ok) {
    handOver<&OVSkardeForAndroid::unregisterCallback>(ok);
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_sendMessageCallback(JNIEnv*, jclass, jint ok) {
    handOver<&OVSkardeForAndroid::sendMessageCallback>(ok);
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_getAppFriendsCallback(JNIEnv* env, jclass, jint ok,
                                                                               jstring json) {
    handOver<&OVSkardeForAndroid::getAppFriendsCallback>(ok, fromJavaText(env, json));
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_getNotAppFriendsCallback(JNIEnv* env, jclass, jint ok,
                                                                                  jstring json) {
    handOver<&OVSkardeForAndroid::getNotAppFriendsCallback>(ok, fromJavaText(env, json));
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_getSchoolRankCallback(JNIEnv* env, jclass, jint ok,
                                                                               jstring json) {
    handOver<&OVSkardeForAndroid::getSchoolRankCallback>(ok, fromJavaText(env, json));
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_OVSkarde_clearProfilePhotos(JNIEnv*, jclass) {
    // Goes through the queue so that the photos are cleared on the engine's thread. The 0 is a
    // filler that the method ignores.
    handOver<&OVSkardeForAndroid::clearProfilePhotos>(0);
}

} // extern "C"

} // namespace ov
