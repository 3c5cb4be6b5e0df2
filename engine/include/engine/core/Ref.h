#pragma once

#include "engine/core/Object.h"

#include <concepts>

namespace engine {

/// A handle that keeps an Object alive. It reads like a pointer, and is made from one. T may be incomplete where the
/// handle is only declared or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : m_pointer(pointer), m_object(pointer) { hold(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

    void reset() { *this = nullptr; }

    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

private:
    void hold() {
        if (m_object)
            m_object->retain();
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// A new T held by the returned handle alone.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// A pointer that does not hold its Object and turns null when the object dies, so it can never be mistaken for a
/// later object at the same address.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* pointer) : m_pointer(pointer) {
        if (pointer)
            m_alive = static_cast<Object*>(pointer)->aliveFlag();
    }

    T* get() const { return m_alive && *m_alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace engine
