/*
 * Delivers named posts synchronously to subscribed callbacks, in the order they subscribed.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(Object* observer, std::string name, Callback callback) {
    // Subscriptions without an observer stay in the list until the next one is added.
    std::erase_if(m_subscriptions, [](const auto& subscription) { return !subscription->observer; });
    m_subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{observer, std::move(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const Object* observer, std::string_view name) {
    // Blanked rather than erased, so that a post under way skips it too.
    for (const auto& subscription : m_subscriptions)
        if (subscription->observer == observer && subscription->name == name)
            subscription->observer = nullptr;
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    // The copied list lets callbacks add or remove observers during the loop. It shares the
    // subscriptions themselves, so a removal takes effect at once, while an observer added
    // meanwhile misses this post.
    for (const auto& subscription : std::vector(m_subscriptions))
        if (subscription->observer && subscription->name == name)
            subscription->callback(payload);
}

} // namespace engine
