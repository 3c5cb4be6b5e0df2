#pragma once

#include "OVClasses/Attacks/AttackEmitter.h"
#include "OVClasses/RecyclingRing.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

/// A flash, a burst of particles or both, where an attack touches a unit.
struct AttackContact : engine::Object {
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Action> animation;
    engine::Ref<AttackEmitter> emitter;
    bool isFree = true;
};

/// The contact effects of one attack kind. Flashes and particles each have a node to themselves, so that any number
/// of hits at once costs two draw calls.
class AttackContactInfo {
public:
    struct Settings {
        int defaultCount = -1;
        int frameCount = 0;
        float frameSeconds = 0;
        std::string emitterFile;
        float emitterSeconds = 0;
        float shakeSeconds = 0;
    };

    explicit AttackContactInfo(Settings settings);
    ~AttackContactInfo() { clear(); }

    /// The kind's sheet must be loaded. A negative level leaves the particles as their file has them.
    void createContacts(engine::Node* parent, std::string_view imagePrefix, int level);
    void runContact(engine::Point point, float scale, int level);
    void clear();

    int getContactCount() const { return m_contacts.size(); }

private:
    engine::Ref<AttackContact> addContact(int level);
    static void stopContact(AttackContact& contact);

    Settings m_settings;
    RecyclingRing<engine::Ref<AttackContact>> m_contacts;
    engine::Ref<engine::SpriteFrame> m_firstFrame;
    engine::Ref<engine::Action> m_animation;
    engine::Ref<engine::Node> m_flashes;
    engine::Ref<engine::Node> m_bursts;
};
