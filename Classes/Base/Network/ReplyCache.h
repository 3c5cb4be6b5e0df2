#pragma once

#include "Base/Network/Record.h"

namespace ov {

/// The last replies of reads that change slowly, each with the time it was stored. An entry is served for an hour;
/// after that it is only bypassed, so that lookups into it keep working until a new reply replaces it.
class ReplyCache {
public:
    void store(std::string_view key, engine::Object* value);
    void clear();

    /// Whatever its age; null when absent.
    Record record(std::string_view key) const { return m_values->get<engine::Dictionary>(key); }

    /// Null when absent or too old.
    template <class T>
    T* fresh(std::string_view key) const {
        return isFresh(key) ? m_values->get<T>(key) : nullptr;
    }

    engine::Dictionary* getCachedResponse() const { return m_values; }
    void setCachedResponse(engine::Dictionary& values) { m_values = &values; }

    /// The UTC seconds, as text, under the same keys.
    engine::Dictionary* getCachedAt() const { return m_storedAt; }
    void setCachedAt(engine::Dictionary& times) { m_storedAt = &times; }

private:
    bool isFresh(std::string_view key) const;

    engine::Ref<engine::Dictionary> m_values = engine::makeRef<engine::Dictionary>();
    engine::Ref<engine::Dictionary> m_storedAt = engine::makeRef<engine::Dictionary>();
};

} // namespace ov
