#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t g_liveCount = 0;

std::vector<Ref<Object>>& autoreleasePool() {
    static auto* pool = new std::vector<Ref<Object>>;
    return *pool;
}

} // namespace

Object::Object() {
    ++g_liveCount;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (m_alive)
        *m_alive = false;
    --g_liveCount;
}

std::size_t Object::liveCount() {
    return g_liveCount;
}

void Object::autorelease() {
    autoreleasePool().emplace_back(this);
}

void Object::release() {
    if (--m_referenceCount > 0)
        return;
    if (m_alive)
        *m_alive = false;
    // A handle that a destructor takes and drops must not delete the object a second time.
    m_referenceCount = 1;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!m_alive)
        m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void drainAutoreleasePool() {
    // Destructors may autorelease more objects, so take one at a time.
    auto& pool = autoreleasePool();
    while (!pool.empty()) {
        const Ref<Object> last = std::move(pool.back());
        pool.pop_back();
    }
}

} // namespace engine
