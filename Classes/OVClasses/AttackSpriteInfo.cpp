/*
 * Prepares and lends out the pictures, particles and sounds of one attack kind. The constructor
 * only reads the configuration; the first counted call of setParentOfAttackSpriteInfo loads the
 * sheet, builds the batch and fills the emitter rings, and later users share the result. Until
 * then createAnimAction, createSprite and getEmitter return null and runContact does nothing. The
 * user count decides when releaseResources takes it all down again, while the settings stay, so
 * the same object can be prepared for another parent.
 */
#include "OVClasses/AttackSpriteInfo.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/Attacks/ParticlePictures.h"
#include "OVClasses/Battlefield.h"
#include "engine/render/SpriteFrameCache.h"

namespace dict = ov::nodeutil::dict;

namespace {

constexpr int kSpriteDepth = 4;
constexpr int kEmitterDepth = 5;

// The same phase is spelled in two ways: configuration keys are capitalised, as in "Frame.Start",
// while image names are in lower case, as in "-start0.png".
constexpr PerPhase<std::string_view> kPhaseKeys{{"Start", "Move", "Finish"}};
constexpr PerPhase<std::string_view> kPhaseFrameNames{{"start", "move", "finish"}};

/// The scrolling world of the run that a node is in; outside a run, the node itself.
engine::Node* worldAround(engine::Node* node) {
    // The search begins with the node itself, so a node that is itself the battlefield is found as
    // well.
    for (engine::Node* ancestor = node; ancestor; ancestor = ancestor->getParent())
        if (const Battlefield* battlefield = Battlefield::of(ancestor))
            return battlefield->getForegroundNode();
    return node;
}

} // namespace

AttackSpriteInfo::AttackSpriteInfo(int typeId) : m_typeId(typeId) {
    const engine::Dictionary* kind = ov::config().dictionaryForKey("Attack[%d]", typeId);
    m_sheetPrefix = dict::stdStringForKey(kind, "Sprite Sheet Prefix");
    m_imagePrefix = dict::stdStringForKey(kind, "Image File Prefix");
    m_soundPrefix = dict::stdStringForKey(kind, "Sound File Prefix");
    // A scale of zero or less leaves the default of 1.
    if (const float scale = dict::floatForKey(kind, "Sprite Scale"); scale > 0)
        m_spriteScale = scale;
    m_cutEffectColor = dict::color3BForKey(kind, "cutEffectColor");

    for (const AttackPhase phase : kAttackPhases) {
        const std::string_view key = kPhaseKeys[phase];
        addNFrameAndDelay(phase, dict::intForKey(kind, "Frame.%s", key), dict::floatForKey(kind, "Delay.%s", key));
        addEmitter(phase, dict::stdStringForKey(kind, "Emitter.%s.Filename", key),
                   dict::intForKey(kind, "Emitter.%s.N Default Emitter", key));
        m_phases[phase].shakeSeconds = dict::floatForKey(kind, "Shake.%s", key);
    }
    m_startEmitterSeconds = dict::floatForKey(kind, "Emitter.Start.Duration");

    addContactInfo({.defaultCount = dict::intForKey(kind, "N Default Contact"),
                    .frameCount = dict::intForKey(kind, "Frame.Contact"),
                    .frameSeconds = dict::floatForKey(kind, "Delay.Contact"),
                    .emitterFile = dict::stdStringForKey(kind, "Emitter.Contact.Filename"),
                    .emitterSeconds = dict::floatForKey(kind, "Emitter.Contact.Duration"),
                    .shakeSeconds = dict::floatForKey(kind, "Shake.Contact")});
}

void AttackSpriteInfo::addNFrameAndDelay(AttackPhase phase, int frameCount, float frameSeconds) {
    m_phases[phase].frameCount = frameCount;
    m_phases[phase].frameSeconds = frameSeconds;
}

void AttackSpriteInfo::addEmitter(AttackPhase phase, std::string file, int count) {
    EmitterInfo& info = m_phases[phase].emitters;
    // The emitters are children of the parent node too, so they have to leave it before the ring
    // forgets them. The reset below also returns maxParticles to -1, which drops an earlier
    // setMaxParticle.
    for (AttackEmitter* emitter : info.ring)
        emitter->removeFromParent();
    info = {};
    info.file = std::move(file);
    info.defaultCount = count;
}

void AttackSpriteInfo::addContactInfo(AttackContactInfo::Settings settings) {
    // With neither frames nor an emitter file there is no contact object at all, so getContactInfo
    // can return null.
    const bool showsAnything = settings.frameCount > 0 || !settings.emitterFile.empty();
    m_contactInfo = showsAnything ? std::make_unique<AttackContactInfo>(std::move(settings)) : nullptr;
}

void AttackSpriteInfo::setParentOfAttackSpriteInfo(engine::Node* parent, bool ourUnit, int level) {
    // A null parent is not counted. The first user raises the count from 0 to 1 and goes on; the
    // second raises it to 2 and returns here, so its own parent, side and level are not used.
    if (!parent || m_users++ > 0)
        return;
    // setInitNeeded zeroes the count without releasing anything, so remains of an earlier
    // preparation can still be here.
    releaseResources();
    m_parent = ourUnit ? parent : Battlefield::foregroundOf(parent);

    // This comes first because it loads the sheet, from which createContacts takes its frames
    // further down.
    createAnimations();
    if (!m_sheetPrefix.empty()) {
        m_batch = engine::SpriteBatch::create(m_sheetPrefix + ".png");
        m_parent->addChild(m_batch, kSpriteDepth);
    }
    createEmitters();
    if (ourUnit && level >= 0 && !m_phases[AttackPhase::Move].emitters.file.empty())
        m_trailPicture = particle_pictures::trailForLevel(level);
    // Contacts go into the scrolling world even for our own unit, whose batch and emitters hang on
    // the parent she passed in.
    if (m_contactInfo)
        m_contactInfo->createContacts(worldAround(parent), m_imagePrefix, level);

    if (!m_soundPrefix.empty())
        for (const std::string_view suffix : {"start", "move", "finish", "contact"})
            ov::OVAudio::sharedAudio()->preloadEffectWithName(fmt::format("{}-{}", m_soundPrefix, suffix));
}

void AttackSpriteInfo::createAnimations() {
    if (m_sheetPrefix.empty())
        return;
    ResourceManager& resources = *ResourceManager::sharedResourceManager();
    resources.preloadSpriteSheetToCache(m_sheetPrefix);
    for (const AttackPhase phase : kAttackPhases) {
        Phase& each = m_phases[phase];
        if (each.frameCount <= 0)
            continue;
        // With the image prefix "X", the Start phase takes "X-start0.png" as its first frame and
        // "X-start%d.png" as the pattern of its animation.
        const std::string stem = fmt::format("{}-{}", m_imagePrefix, kPhaseFrameNames[phase]);
        each.firstFrame = engine::SpriteFrameCache::instance().getFrame(stem + "0.png");
        // Only the Move phase gets the repeated action, since a flight has no fixed number of
        // frames.
        each.animation = phase == AttackPhase::Move
                             ? resources.createRepeatedAnimActionWithFile(stem + "%d.png", each.frameSeconds)
                             : resources.createAnimActionWithFile(stem + "%d.png", each.frameSeconds);
    }
}

void AttackSpriteInfo::createEmitters() {
    for (Phase& phase : m_phases)
        if (EmitterInfo& info = phase.emitters; !info.file.empty())
            info.ring.fill(info.defaultCount, [&] { return createEmitter(info); });
}

// Serves both the first filling of a ring and its later growth, so an emitter added in mid-fight
// gets the same particle limit, parent and depth.
engine::Ref<AttackEmitter> AttackSpriteInfo::createEmitter(const EmitterInfo& info) const {
    AttackEmitter* emitter = AttackEmitter::create(info.file);
    if (info.maxParticles >= 0)
        emitter->settings().totalParticles = info.maxParticles;
    m_parent->addChild(emitter, kEmitterDepth);
    return emitter;
}

void AttackSpriteInfo::clear(bool force) {
    // Two users become one and everything stays; one becomes none and it is released. The count
    // stops at 0, and force skips the counting.
    m_users = force ? 0 : std::max(m_users - 1, 0);
    if (m_users == 0)
        releaseResources();
}

void AttackSpriteInfo::releaseResources() {
    for (Phase& phase : m_phases) {
        phase.firstFrame.reset();
        phase.animation.reset();
        for (AttackEmitter* emitter : phase.emitters.ring)
            emitter->removeFromParent();
        phase.emitters.ring.clear();
    }
    if (m_batch)
        m_batch->removeFromParent();
    m_batch.reset();
    m_trailPicture.reset();
    m_parent = nullptr;
    if (m_contactInfo)
        m_contactInfo->clear();
}

engine::Action* AttackSpriteInfo::createAnimAction(AttackPhase phase) const {
    // Callers get a clone, and the prepared action stays behind as the pattern for the next one.
    return m_phases[phase].animation ? m_phases[phase].animation->clone() : nullptr;
}

engine::Sprite* AttackSpriteInfo::createSprite(AttackPhase phase) const {
    // An animation exists only if the kind has a sheet, and then the batch was made in the same
    // preparation, so m_batch needs no check of its own below.
    if (!m_phases[phase].animation)
        return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(m_phases[phase].firstFrame);
    sprite->setScale(m_spriteScale);
    sprite->setVisible(false);
    m_batch->addChild(sprite);
    return sprite;
}

AttackEmitter* AttackSpriteInfo::getEmitter(AttackPhase phase) {
    EmitterInfo& info = m_phases[phase].emitters;
    if (info.file.empty() || !m_parent)
        return nullptr;
    // The first callback marks the emitters still on loan, the second makes another one for the
    // ring.
    AttackEmitter* emitter =
        info.ring.take([](const AttackEmitter* each) { return each->isBusy(); }, [&] { return createEmitter(info); });
    // Nothing in this class clears the flag, so the borrower has to give the emitter back with
    // setBusy(false).
    emitter->setBusy(true);
    emitter->stopSystem();
    // Its last borrower may have sent it to the back.
    if (emitter->getZOrder() != kEmitterDepth)
        emitter->setZOrder(kEmitterDepth);
    return emitter;
}

void AttackSpriteInfo::setMaxParticle(AttackPhase phase, int count) {
    EmitterInfo& info = m_phases[phase].emitters;
    // Kept for emitters made later; the loop brings those already in the ring into line.
    info.maxParticles = count;
    for (AttackEmitter* emitter : info.ring)
        emitter->settings().totalParticles = count;
}

void AttackSpriteInfo::setBlendFunc(engine::Blend blend) {
    // The blend is not stored: it reaches only the present batch, and must be set again after a
    // new preparation.
    if (m_batch)
        m_batch->setBlend(blend);
}

void AttackSpriteInfo::runContact(engine::Point point, int level) {
    if (m_contactInfo && m_parent)
        m_contactInfo->runContact(point, m_spriteScale, level);
}
