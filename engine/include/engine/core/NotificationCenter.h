#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Broadcasts named events to whoever listens. Observers are not held: one that died is simply not told.
class NotificationCenter {
public:
    using Callback = std::function<void(Object* payload)>;

    static NotificationCenter& instance();

    void addObserver(Object* observer, std::string name, Callback callback);
    void removeObserver(const Object* observer, std::string_view name);
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Subscription {
        WeakRef<Object> observer;
        std::string name;
        Callback callback;
    };

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace engine
