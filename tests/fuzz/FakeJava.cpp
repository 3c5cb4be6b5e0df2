/*
 * Stands in for the Java side of the app. Calls that expect a reply are queued as questions, and
 * the caller chooses when to answer them and with what text; `answer` then runs the native
 * callback. Alerts close at once.
 */
#include "fuzz/FakeJava.h"

#include "Android/JavaClass.h"
#include "Android/OVNetworkForAndroid.h"
#include "Android/OVSkardeForAndroid.h"
#include "Layer/Common/Alerts.h"

#include <deque>
#include <map>

namespace {

using Network = ov::OVNetworkForAndroid;
using Platform = ov::OVSkardeForAndroid;

std::deque<std::function<void(const std::string&)>> g_questions;

const std::map<std::string_view, void (Platform::*)(const ov::OVJniCallbackArg&)> kPlatformCallbacks{
    {"login", &Platform::loginCallback},
    {"logout", &Platform::logoutCallback},
    {"unregister", &Platform::unregisterCallback},
    {"getAppFriends", &Platform::getAppFriendsCallback},
    {"getNotAppFriends", &Platform::getNotAppFriendsCallback},
    {"getSchoolRank", &Platform::getSchoolRankCallback}};

} // namespace

bool fuzz::java::hasQuestion() {
    return !g_questions.empty();
}

void fuzz::java::answer(std::string_view text) {
    // The queue must not be empty, so ask `hasQuestion` first. The question is taken out before it
    // runs, because its callback may call Java again and add to the queue.
    const auto question = std::move(g_questions.front());
    g_questions.pop_front();
    question(std::string(text));
}

bool ov::JavaClass::call(const char* method, Arguments) const {
    if (method == std::string_view("requestFormData")) {
        Network* bridge = Network::sharedNetworkForAndroid();
        // The index is read when the request is made, so a late answer still goes to the request
        // it belongs to.
        g_questions.push_back([bridge, index = bridge->getNextIndex()](const std::string& text) {
            bridge->callRequestLambda(text, Network::ReplyKind::Json, index);
        });
    } else if (const auto found = kPlatformCallbacks.find(method); found != kPlatformCallbacks.end()) {
        g_questions.push_back([callback = found->second](const std::string& text) {
            (Platform::sharedSkardeForAndroid()->*callback)({.text = text, .value = !text.empty()});
        });
    }
    // Methods without a reply succeed too and leave no question.
    return true;
}

std::optional<std::string> ov::JavaClass::callText(const char* method, Arguments) const {
    return method;
}

void showAlert(std::string_view, std::function<void()> onClosed) {
    if (onClosed)
        onClosed();
}
