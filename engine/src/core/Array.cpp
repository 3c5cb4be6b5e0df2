#include "engine/core/Array.h"

#include <algorithm>

namespace engine {

int Array::indexOf(const Object* object) const {
    const auto found = std::ranges::find(m_objects, object, &Ref<Object>::get);
    return found == m_objects.end() ? -1 : static_cast<int>(found - m_objects.begin());
}

void Array::add(Object* object) {
    insert(count(), object);
}

void Array::insert(int index, Object* object) {
    if (object)
        m_objects.emplace(m_objects.begin() + std::clamp(index, 0, count()), object);
}

void Array::replace(int index, Object* object) {
    if (object && at(index))
        m_objects[index] = object;
}

// Elements die only once the list is whole again: their destructors may come back to it.

void Array::removeAt(int index) {
    if (const Ref<Object> removed = at(index))
        m_objects.erase(m_objects.begin() + index);
}

void Array::clear() {
    std::exchange(m_objects, {});
}

} // namespace engine
