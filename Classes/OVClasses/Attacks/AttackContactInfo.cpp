/*
 * Shows the flash and the particles of a hit, with contacts that are used again and again.
 * createContacts loads the animation, hangs the two group nodes on the parent and fills the ring;
 * runContact then takes a free contact, plays it and has stopContact free it at the end. clear
 * undoes createContacts but keeps the settings and both group nodes for the next time.
 */
#include "OVClasses/Attacks/AttackContactInfo.h"

#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/Attacks/ParticlePictures.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

constexpr int kDepth = 5;
constexpr int kDefaultCount = 5;
constexpr int kSpinningPicture = 6;

/// The higher the level, the more and the smaller the particles.
void styleForLevel(engine::ParticleSystem& emitter, int level) {
    engine::ParticleSettings& style = emitter.settings();
    const auto burst = [&style](int particles, float startSize, float endSize) {
        style.totalParticles = particles;
        style.startSize = startSize;
        style.endSize = endSize;
    };
    // Level 10 gives one particle shrinking from 80 to 50, level 11 three from 70 to 40, and level
    // 21 seven from 60 to 25.
    if (level <= 10) {
        burst(1, 80, 50);
        style.positionVariance = {15, 15};
    } else if (level <= 20) {
        burst(3, 70, 40);
    } else {
        burst(7, 60, 25);
        style.startSizeVariance = style.endSizeVariance = 10;
    }

    emitter.setTexture(particle_pictures::contactForLevel(level));
    if (particle_pictures::numberForLevel(level) == kSpinningPicture) {
        style.startSpinVariance = 30;
        style.endSpin = 180;
        style.endSpinVariance = 60;
    }
}

} // namespace

AttackContactInfo::AttackContactInfo(Settings settings)
    : m_settings(std::move(settings)), m_flashes(engine::Node::create()), m_bursts(engine::Node::create()) {
    // Only a negative count is replaced; 0 stays 0.
    if (m_settings.defaultCount < 0)
        m_settings.defaultCount = kDefaultCount;
}

void AttackContactInfo::createContacts(engine::Node* parent, std::string_view imagePrefix, int level) {
    // The group nodes may still hang on an earlier parent, and must leave it before they are added
    // to the new one.
    clear();
    if (m_settings.frameCount > 0) {
        m_firstFrame = engine::SpriteFrameCache::instance().getFrame(fmt::format("{}-contact0.png", imagePrefix));
        // A percent sign means nothing to fmt, so "%d" survives the formatting as the place for
        // the frame number.
        m_animation = ResourceManager::sharedResourceManager()->createAnimActionWithFile(
            fmt::format("{}-contact%d.png", imagePrefix), m_settings.frameSeconds);
    }
    parent->addChild(m_flashes, kDepth);
    parent->addChild(m_bursts, kDepth);
    m_contacts.fill(m_settings.defaultCount, [&] { return addContact(level); });
}

engine::Ref<AttackContact> AttackContactInfo::addContact(int level) {
    auto contact = engine::makeRef<AttackContact>();
    if (m_animation) {
        contact->sprite = engine::Sprite::createWithSpriteFrame(m_firstFrame);
        contact->sprite->setVisible(false);
        // Contacts can overlap in time, so each has an action of its own.
        contact->animation = m_animation->clone();
        m_flashes->addChild(contact->sprite);
    }
    // Particles need both a file and a positive duration, which replaces the one in the file.
    if (m_settings.emitterSeconds > 0 && !m_settings.emitterFile.empty()) {
        contact->emitter = AttackEmitter::create(m_settings.emitterFile);
        contact->emitter->settings().duration = m_settings.emitterSeconds;
        if (level >= 0)
            styleForLevel(*contact->emitter, level);
        m_bursts->addChild(contact->emitter);
    }
    return contact;
}

void AttackContactInfo::runContact(engine::Point point, float scale, int level) {
    AttackContact& contact =
        *m_contacts.take([](const AttackContact* each) { return !each->isFree; }, [&] { return addContact(level); });
    // A contact with nothing to show stays free, because no action would ever come to free it.
    contact.isFree = !contact.sprite && !contact.emitter;
    // The callback holds the contact by reference, so the contact has to stay in the ring until it
    // has run or its node is taken down.
    const auto stop = [&contact] { stopContact(contact); };

    if (contact.emitter) {
        contact.emitter->setPosition(point);
        contact.emitter->resetSystem();
    }
    if (contact.sprite) {
        // The last run left the sprite on another frame of the animation.
        contact.sprite->setSpriteFrame(m_firstFrame);
        contact.sprite->setPosition(point);
        contact.sprite->setScale(scale);
        contact.sprite->setVisible(true);
        // With both parts the flash sets the length: its end also stops the particles. Only a
        // contact without a sprite is timed by emitterSeconds.
        contact.sprite->runAction(act::sequence({contact.animation, act::call(stop)}));
    } else if (contact.emitter) {
        contact.emitter->runAfter(m_settings.emitterSeconds, stop);
    }
}

void AttackContactInfo::stopContact(AttackContact& contact) {
    if (contact.sprite)
        contact.sprite->setVisible(false);
    if (contact.emitter)
        contact.emitter->stopSystem();
    contact.isFree = true;
}

void AttackContactInfo::clear() {
    for (engine::Node* group : {m_flashes.get(), m_bursts.get()}) {
        group->removeAllChildren();
        group->removeFromParent();
    }
    m_contacts.clear();
    m_animation.reset();
    m_firstFrame.reset();
}
