#pragma once

#include "OVClasses/RecyclingRing.h"
#include "OVClasses/UnitTypes.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

enum class BlendFunc { Keep = 0, Additive = 1, Screen = 2 };

/// A sprite that plays its effect once and then leaves the scene.
class PlayAndRemoveObject : public engine::Sprite {
public:
    PlayAndRemoveObject(engine::SpriteFrame* frame, engine::Action* sequence);

    void play();

private:
    engine::Ref<engine::SpriteFrame> m_firstFrame;
    engine::Ref<engine::Action> m_sequence;
};

/// A short effect, such as a puff of dust, that can be played any number of times at once from a ring of sprites.
/// In the factories `delay` is how long a sprite stays after its action, and `count` the ring's first size.
class PlayAndRemoveObjectInfo : public engine::Object {
public:
    static PlayAndRemoveObjectInfo* create(std::string_view file, engine::Action* action, engine::Point anchor,
                                           float delay, int count);
    static PlayAndRemoveObjectInfo* createWithSpriteFrame(std::string_view frameName, engine::Action* action,
                                                          engine::Point anchor, float delay, int count);
    /// Animates the loaded frames of a format such as "puff-%d.png", repeated to fill `minDuration` if that is longer.
    static PlayAndRemoveObjectInfo* create(std::string_view format, float frameDelay, engine::Point anchor,
                                           float minDuration, float delay, int count);
    static PlayAndRemoveObjectInfo* create(std::string_view prefix, std::string_view postfix, float frameDelay,
                                           engine::Point anchor, float minDuration, float delay, int count);

    PlayAndRemoveObjectInfo(engine::SpriteFrame* frame, engine::Action* action, engine::Point anchor, float delay,
                            int count);

    /// Facing left mirrors it. Gives the sprite that plays; null without a parent, and after `clear`.
    PlayAndRemoveObject* playAction(engine::Point point, engine::Node* parent, int depth = 0,
                                    ViewSide side = ViewSide::Right, float scaleX = 1, float scaleY = 1,
                                    float rotation = 0, BlendFunc blend = BlendFunc::Keep,
                                    engine::Color3 color = engine::kWhite);
    /// Makes the ring longer ahead of need; a negative position is its end. Null after `clear`.
    PlayAndRemoveObject* addPlayAndRemoveObject(int position = -1);
    void clear();

    engine::Size getSize() const { return m_frame ? m_frame->getSourceSize() : engine::Size(); }
    int getObjectCount() const { return m_objects.size(); }

private:
    /// The last step of every effect, which frees its sprite to play again.
    static void runRemoveAction(engine::Node* object);
    engine::Ref<PlayAndRemoveObject> createObject() const;

    engine::Ref<engine::SpriteFrame> m_frame;
    engine::Ref<engine::Action> m_sequence;
    engine::Point m_anchor;
    RecyclingRing<engine::Ref<PlayAndRemoveObject>> m_objects;
};
