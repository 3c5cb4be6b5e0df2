#pragma once

#include "Base/Core/OVObjectManager.h"

#include <utility>

namespace ov {

/// Who asked for an asynchronous result. The result is delivered only while that very object is in the registry of
/// live objects, which is what lets a callback capture its screen by plain pointer. The token does not hold the
/// object, and never mistakes a later object at the same address for it.
class Requester {
public:
    Requester(engine::Object* object = nullptr) : m_object(object) {}

    bool isLive() const { return m_object && OVObjectManager::sharedObjectManager()->contains(m_object); }

    /// Calls a callback that is set, if the requester is live; otherwise the result is dropped.
    template <class Callback, class... Results>
    void deliver(const Callback& callback, Results&&... results) const {
        if (!callback || !isLive())
            return;
        const engine::Ref<engine::Object> held = m_object.get();
        callback(std::forward<Results>(results)...);
    }

private:
    engine::WeakRef<engine::Object> m_object;
};

} // namespace ov
