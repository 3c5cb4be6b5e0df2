/*
 * Keeps values and their times of storing in two dictionaries under the same keys, changed
 * together.
 */
#include "Base/Network/ReplyCache.h"

#include "Base/Util/Time.h"
#include "engine/core/Text.h"

namespace ov {

namespace {
constexpr int kFreshSeconds = 3600;
}

void ReplyCache::store(std::string_view key, engine::Object* value) {
    m_values->set(key, value);
    m_storedAt->setText(key, std::to_string(getUtcSeconds()));
}

void ReplyCache::clear() {
    m_values->clear();
    m_storedAt->clear();
}

bool ReplyCache::isFresh(std::string_view key) const {
    // An entry 3599 seconds old is fresh; at 3600 it no longer is.
    return getElapsedSeconds(engine::parseInt64(m_storedAt->text(key))) < kFreshSeconds;
}

} // namespace ov
