#pragma once

#include "OVClasses/Attacks/AttackContactInfo.h"
#include "OVClasses/Attacks/AttackPhase.h"
#include "engine/render/SpriteBatch.h"

#include <memory>

/// The pictures, particles and sounds of one attack kind. Its first user in a scene prepares everything that an attack
/// will need, so that attacking reads no file; the last one to leave lets go of it.
class AttackSpriteInfo : public engine::Object {
public:
    /// Reads "Attack[typeId]".
    explicit AttackSpriteInfo(int typeId);

    int getTypeId() const { return m_typeId; }
    float getSpriteScale() const { return m_spriteScale; }
    const std::string& getSheetPrefix() const { return m_sheetPrefix; }
    const std::string& getSoundPrefix() const { return m_soundPrefix; }
    engine::Color3 getCutEffectColor() const { return m_cutEffectColor; }
    float getShake(AttackPhase phase) const { return m_phases[phase].shakeSeconds; }
    float getStartEmitterDuration() const { return m_startEmitterSeconds; }
    const AttackContactInfo* getContactInfo() const { return m_contactInfo.get(); }

    void addNFrameAndDelay(AttackPhase phase, int frameCount, float frameSeconds);
    /// An empty file name leaves the phase without an emitter.
    void addEmitter(AttackPhase phase, std::string file, int count);
    void addContactInfo(AttackContactInfo::Settings settings);

    /// The parent is the run layer, or the unit for attacks that go with her. Attacks of the enemy (`ourUnit` false)
    /// fly in the scrolling world. The level styles the contact particles; -1 for none.
    void setParentOfAttackSpriteInfo(engine::Node* parent, bool ourUnit, int level);
    void clear(bool force);
    void setInitNeeded() { m_users = 0; }

    /// Both null when the phase has no frames or the kind is not prepared. The sprite is hidden, in the kind's batch.
    engine::Action* createAnimAction(AttackPhase phase) const;
    engine::Sprite* createSprite(AttackPhase phase) const;

    /// Lends a stopped emitter; null when the phase has none.
    AttackEmitter* getEmitter(AttackPhase phase);
    void setMaxParticle(AttackPhase phase, int count);
    void setBlendFunc(engine::Blend blend);

    /// In a run the point is in world coordinates, whoever attacked.
    void runContact(engine::Point point, int level);

private:
    struct EmitterInfo {
        std::string file;
        int defaultCount = 0;
        int maxParticles = -1; ///< Negative: as the file says.
        RecyclingRing<engine::Ref<AttackEmitter>> ring;
    };

    struct Phase {
        int frameCount = 0;
        float frameSeconds = 0;
        float shakeSeconds = 0;
        engine::Ref<engine::SpriteFrame> firstFrame;
        engine::Ref<engine::Action> animation;
        EmitterInfo emitters;
    };

    void createAnimations();
    void createEmitters();
    engine::Ref<AttackEmitter> createEmitter(const EmitterInfo& info) const;
    void releaseResources();

    int m_typeId;
    std::string m_sheetPrefix;
    std::string m_imagePrefix;
    std::string m_soundPrefix;
    float m_spriteScale = 1;
    float m_startEmitterSeconds = 0;
    engine::Color3 m_cutEffectColor;
    PerPhase<Phase> m_phases;
    std::unique_ptr<AttackContactInfo> m_contactInfo;

    int m_users = 0;
    engine::WeakRef<engine::Node> m_parent;
    engine::Ref<engine::SpriteBatch> m_batch;
    engine::Ref<engine::Texture> m_trailPicture; ///< Held so that the first shot does not have to load it.
};
