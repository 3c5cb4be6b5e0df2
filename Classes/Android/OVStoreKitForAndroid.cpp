/*
 * Asks the Java activity to start a purchase and brings the outcome back. The end comes through
 * one of the extern "C" functions, which packs Java's text into an OVJniCallbackArg and has
 * runCallback pass it to the singleton, and that calls the stored delivery. The receipt for
 * UserData takes a separate way in, setPurchaseInfo, which uses neither delivery.
 */
#include "Android/OVStoreKitForAndroid.h"

#include "Android/JavaClass.h"
#include "Android/JavaText.h"
#include "DataManager/UserData.h"
#include "engine/core/Log.h"

namespace ov {

namespace {
constexpr JavaClass kActivity("com/orvane/quenfall/Quenfall", "OVStoreKitForAndroid");
}

OVStoreKitForAndroid* OVStoreKitForAndroid::sharedStoreKitForAndroid() {
    // Never deleted, so the pointer stays valid even while other statics are destroyed at exit.
    static auto* const bridge = new OVStoreKitForAndroid;
    return bridge;
}

void OVStoreKitForAndroid::purchaseItem(std::string_view productId) {
    engine::log("OVStoreKitForAndroid::purchaseItem called");
    kActivity.call("purchaseItem", {productId});
}

// Both call a copy, because the callback may set a new one.
void OVStoreKitForAndroid::purchaseItemCallbackSucceeded(const OVJniCallbackArg& arg) {
    const auto deliver = m_succeeded;
    deliver(arg.text);
}

void OVStoreKitForAndroid::purchaseItemCallbackFailed(const OVJniCallbackArg& arg) {
    const auto deliver = m_failed;
    deliver(arg.text);
}

extern "C" {

// Java finds this function by its exported name, made of package, class and method, so a rename on
// one side alone breaks the call. The text is taken out of the jstring here because that reference
// is valid only until the function returns.
JNIEXPORT void JNICALL Java_com_orvane_quenfall_Quenfall_purchaseItemCallbackSucceeded(JNIEnv* env, jclass,
                                                                                       jstring receipt) {
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) {
            OVStoreKitForAndroid::sharedStoreKitForAndroid()->purchaseItemCallbackSucceeded(arg);
        },
        {.text = fromJavaText(env, receipt)});
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_Quenfall_purchaseItemCallbackFailed(JNIEnv* env, jclass,
                                                                                    jstring message) {
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) {
            OVStoreKitForAndroid::sharedStoreKitForAndroid()->purchaseItemCallbackFailed(arg);
        },
        {.text = fromJavaText(env, message)});
}

JNIEXPORT void JNICALL Java_com_orvane_quenfall_Quenfall_setPurchaseInfo(JNIEnv* env, jclass, jstring receipt,
                                                                         jint gemIndex) {
    OVJniCallbackArg::runCallback(
        [](const OVJniCallbackArg& arg) { UserData::sharedUserData()->setPaymentInfo(arg.text, arg.value); },
        {.text = fromJavaText(env, receipt), .value = gemIndex});
}

} // extern "C"

} // namespace ov
