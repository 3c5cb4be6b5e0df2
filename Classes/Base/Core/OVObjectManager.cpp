/*
 * Creates the registry on first use and never frees it; a Registration adds its object once and
 * removes it once.
 */
#include "Base/Core/OVObjectManager.h"

namespace ov {

OVObjectManager* OVObjectManager::sharedObjectManager() {
    static auto* const instance = new OVObjectManager;
    return instance;
}

Registration::Registration(engine::Object* object) : m_object(object) {
    OVObjectManager::sharedObjectManager()->addObject(object);
}

Registration::~Registration() {
    OVObjectManager::sharedObjectManager()->removeObject(m_object);
}

} // namespace ov
