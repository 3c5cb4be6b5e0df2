#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

/// An ordered list that holds objects of any class: the array of a data tree. A list whose elements have one known
/// class is better kept as a std::vector<Ref<T>>.
class Array : public Object {
public:
    static Array* create() { return engine::create<Array>(); }

    int count() const { return static_cast<int>(m_objects.size()); }
    bool empty() const { return m_objects.empty(); }

    /// Null outside the array.
    Object* at(int index) const { return index >= 0 && index < count() ? m_objects[index].get() : nullptr; }

    /// Null outside the array, or for an element of another class.
    template <class T>
    T* get(int index) const {
        return dynamic_cast<T*>(at(index));
    }

    /// The elements that are a T, in order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& object : m_objects)
            if (auto* element = dynamic_cast<T*>(object.get()))
                found.push_back(element);
        return found;
    }

    /// Searches go by identity; -1 when absent.
    int indexOf(const Object* object) const;
    bool contains(const Object* object) const { return indexOf(object) >= 0; }

    /// A null object is not stored.
    void add(Object* object);
    void insert(int index, Object* object);
    void replace(int index, Object* object);

    /// Removes the first occurrence, if any.
    void remove(const Object* object) { removeAt(indexOf(object)); }
    void removeAt(int index);
    void clear();

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<Ref<Object>> m_objects;
};

} // namespace engine
