#pragma once

#include "Base/Core/Requester.h"

#include <functional>

namespace ov {

/// A callback with the object that asked for it. Calling it passes the result on while that object is live, and drops
/// it otherwise, so the callback may capture its owner by plain pointer.
template <class... Results>
class Delivery {
public:
    Delivery() = default;
    Delivery(Requester owner, std::function<void(Results...)> callback)
        : m_owner(std::move(owner)), m_callback(std::move(callback)) {}

    bool isWanted() const { return m_callback && m_owner.isLive(); }

    void operator()(Results... results) const { m_owner.deliver(m_callback, results...); }

private:
    Requester m_owner;
    std::function<void(Results...)> m_callback;
};

} // namespace ov
