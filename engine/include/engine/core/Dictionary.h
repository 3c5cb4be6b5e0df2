#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StringMap.h"

#include <vector>

namespace engine {

/// Objects by text key: the dictionary of a data tree. Keys are listed in the order in which they were set, and a
/// lookup is one hash access that allocates nothing.
class Dictionary : public Object {
public:
    static Dictionary* create() { return engine::create<Dictionary>(); }

    int count() const { return static_cast<int>(m_keys.size()); }
    bool empty() const { return m_keys.empty(); }

    /// Null for a missing key.
    Object* at(std::string_view key) const;

    /// Null for a missing key, or for a value of another class.
    template <class T>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(at(key));
    }

    /// The text under the key; empty when there is none.
    const std::string& text(std::string_view key) const;

    /// Copy the list before changing the dictionary in a loop over it.
    const std::vector<std::string>& keys() const { return m_keys; }

    /// Setting a key again moves it to the end; setting null removes it.
    void set(std::string_view key, Object* value);
    void setText(std::string_view key, std::string value);
    void remove(std::string_view key);
    void clear();

private:
    StringMap<Ref<Object>> m_values;
    std::vector<std::string> m_keys;
};

} // namespace engine
