#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class WeakRef;

/// The base of everything that is reference-counted. An object lives for as long as a Ref holds it. Factories hand
/// out plain pointers to autoreleased objects: the frame holds those until it ends, which is time enough to add them
/// to a parent or to store them in a Ref. Objects belong to the engine's thread; the count is not atomic.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Identity, unless a class has a value to compare.
    virtual bool isEqual(const Object* other) const { return this == other; }

    /// Holds the object until the end of the current frame.
    void autorelease();

    int getReferenceCount() const { return m_referenceCount; }

    /// How many objects exist in the process; leak tests watch it.
    static std::size_t liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() { ++m_referenceCount; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int m_referenceCount = 0;
    std::shared_ptr<bool> m_alive; ///< Made when the first WeakRef asks for it.
};

/// Lets go of everything autoreleased so far. The frame loop calls it.
void drainAutoreleasePool();

/// A new autoreleased T.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: a new autoreleased T on which `init(args...)` succeeded, or null.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = create<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
