#pragma once

#include <string>

namespace ov {

/// An answer of the Java part on its way to the engine's thread.
///
/// It is a plain value, and its delivery a plain function, because a Java thread may touch no reference count and
/// create no singleton. The delivery finds its bridge once it is on the engine's thread:
///
///     OVJniCallbackArg::runCallback([](const OVJniCallbackArg& arg) { Bridge::shared()->loginCallback(arg); },
///                                   {.text = fromJavaText(env, json), .value = ok});
struct OVJniCallbackArg {
    using Delivery = void (*)(const OVJniCallbackArg&);

    std::string text;
    std::string secondText;
    /// The ok flag, the reply kind or the gem index.
    int value = 0;
    /// The ring index of a network reply.
    int secondValue = 0;

    /// Queues the answer, from any thread. Deliveries run on the engine's thread, in the order of their arrival,
    /// each at least 0.1 s after it, whatever scene runs by then.
    static void runCallback(Delivery delivery, OVJniCallbackArg arg);

    /// Has the engine's thread empty the queue every frame from now on. Start-up calls this.
    static void startHandOver();
};

} // namespace ov
