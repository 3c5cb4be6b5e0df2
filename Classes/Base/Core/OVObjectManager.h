#pragma once

#include "engine/core/Array.h"

namespace ov {

/// The registry of live objects: an asynchronous result is delivered only to an object that is in it (see Requester).
/// Layers are in it while they are on screen; anything else joins through a Registration. The registry holds its
/// objects, and one that was added twice stays until it is removed twice.
class OVObjectManager {
public:
    static OVObjectManager* sharedObjectManager();

    void addObject(engine::Object* object) { m_objects->add(object); }
    void removeObject(const engine::Object* object) { m_objects->remove(object); }
    bool contains(const engine::Object* object) const { return m_objects->contains(object); }

    engine::Array* getObjects() const { return m_objects; }
    void setObjects(engine::Array* objects) { m_objects = objects; }

private:
    OVObjectManager() = default;

    engine::Ref<engine::Array> m_objects = engine::makeRef<engine::Array>();
};

/// Keeps an object in the registry for as long as this handle lives. A screen holds one for each sprite that waits
/// for a download, so that the sprite goes when the screen does. An object must not hold its own.
class Registration {
public:
    explicit Registration(engine::Object* object);
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

private:
    engine::WeakRef<engine::Object> m_object;
};

} // namespace ov
