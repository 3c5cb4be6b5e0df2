/*
 * Plays short sprite effects from a ring of reusable sprites. The factories turn a picture, a
 * cached frame or a numbered series of frames into a first frame and an action, to which the
 * constructor adds an optional pause and a removal step. playAction takes a sprite, adds it to a
 * parent, sets it up and starts it. Once the removal step has run, the sprite has no parent and
 * can be taken again.
 */
#include "DataManager/PlayAndRemoveObjectInfo.h"

#include "Base/Sprite/ResourceManager.h"
#include "Base/Text/Format.h"
#include "OVClasses/Effects/Repeat.h"
#include "engine/render/SpriteFrameCache.h"

namespace act = engine::act;
using engine::Point;

PlayAndRemoveObject::PlayAndRemoveObject(engine::SpriteFrame* frame, engine::Action* sequence)
    : m_firstFrame(frame), m_sequence(sequence) {}

void PlayAndRemoveObject::play() {
    // A sprite that has played before may still show a later frame of its animation, so the first
    // one is put back.
    setSpriteFrame(m_firstFrame);
    runAction(m_sequence);
}

PlayAndRemoveObjectInfo* PlayAndRemoveObjectInfo::create(std::string_view file, engine::Action* action, Point anchor,
                                                         float delay, int count) {
    return engine::create<PlayAndRemoveObjectInfo>(engine::Sprite::create(file)->getSpriteFrame(), action, anchor,
                                                   delay, count);
}

PlayAndRemoveObjectInfo* PlayAndRemoveObjectInfo::createWithSpriteFrame(std::string_view frameName,
                                                                        engine::Action* action, Point anchor,
                                                                        float delay, int count) {
    return engine::create<PlayAndRemoveObjectInfo>(engine::SpriteFrameCache::instance().getFrame(frameName), action,
                                                   anchor, delay, count);
}

PlayAndRemoveObjectInfo* PlayAndRemoveObjectInfo::create(std::string_view format, float frameDelay, Point anchor,
                                                         float minDuration, float delay, int count) {
    engine::Action* animation = ResourceManager::sharedResourceManager()->createAnimActionWithFile(format, frameDelay);
    // With a minDuration of 1, an animation of 0.4 seconds is repeated and one of 1.5 is left
    // alone; with -1 none is repeated.
    if (animation && minDuration > animation->getDuration())
        animation = repeatToFill(animation, minDuration);
    // Frame numbers start at 0, so "puff-%d.png" gives "puff-0.png" as the first frame.
    return createWithSpriteFrame(ov::formatText(format, 0), animation, anchor, delay, count);
}

PlayAndRemoveObjectInfo* PlayAndRemoveObjectInfo::create(std::string_view prefix, std::string_view postfix,
                                                         float frameDelay, Point anchor, float minDuration, float delay,
                                                         int count) {
    // The hyphen is added here: "puff" and "%d.png" become "puff-%d.png".
    return create(fmt::format("{}-{}", prefix, postfix), frameDelay, anchor, minDuration, delay, count);
}

PlayAndRemoveObjectInfo::PlayAndRemoveObjectInfo(engine::SpriteFrame* frame, engine::Action* action, Point anchor,
                                                 float delay, int count)
    : m_frame(frame),
      m_sequence(act::sequence({action, delay > 0 ? act::delay(delay) : nullptr, act::callWithNode(runRemoveAction)})),
      m_anchor(anchor) {
    // createObject uses m_frame and m_sequence, so the ring is filled only after both are set.
    for (int i = 0; i < count; ++i)
        addPlayAndRemoveObject();
}

void PlayAndRemoveObjectInfo::runRemoveAction(engine::Node* object) {
    object->removeFromParent();
}

engine::Ref<PlayAndRemoveObject> PlayAndRemoveObjectInfo::createObject() const {
    // Each sprite gets its own copy of the sequence, because a running action keeps its own
    // progress and target.
    return engine::makeRef<PlayAndRemoveObject>(m_frame, m_sequence->clone());
}

PlayAndRemoveObject* PlayAndRemoveObjectInfo::addPlayAndRemoveObject(int position) {
    // createObject dereferences m_sequence, hence the test.
    return m_sequence ? m_objects.insert(position, createObject()).get() : nullptr;
}

PlayAndRemoveObject* PlayAndRemoveObjectInfo::playAction(Point point, engine::Node* parent, int depth, ViewSide side,
                                                         float scaleX, float scaleY, float rotation, BlendFunc blend,
                                                         engine::Color3 color) {
    if (!parent || !m_sequence)
        return nullptr;
    // A parent marks a sprite as still playing. The second function supplies a new sprite when one
    // is needed, so overlapping effects do not cut each other off.
    PlayAndRemoveObject* object = m_objects.take([](const PlayAndRemoveObject* each) { return each->getParent(); },
                                                 [this] { return createObject(); });
    parent->addChild(object, depth);
    // A reused sprite carries the values of its last play, so anchor, position, scale, rotation
    // and color are set each time.
    object->setAnchorPoint(m_anchor);
    object->setPosition(point);
    object->setScaleX(signOf(side) * scaleX);
    object->setScaleY(scaleY);
    object->setRotation(rotation);
    // Keep leaves the blend that the sprite already has.
    if (blend != BlendFunc::Keep)
        object->setBlend(blend == BlendFunc::Additive ? engine::kBlendAdditive : engine::kBlendScreen);
    object->setColor(color);
    object->play();
    return object;
}

void PlayAndRemoveObjectInfo::clear() {
    // Sprites hold their own references to frame and sequence, so one that is still showing does
    // not lose them here.
    m_objects.clear();
    m_frame.reset();
    m_sequence.reset();
}
