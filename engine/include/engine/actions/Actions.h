#pragma once

#include "engine/actions/Action.h"

namespace engine {
class SpriteFrame;
}

/// The ready-made actions, all autoreleased, with times in seconds and angles in clockwise degrees:
///
///     node->runAction(act::sequence({act::delay(0.5f), act::fadeOut(0.2f), act::removeSelf()}));
namespace engine::act {

// Composition. Null parts are skipped. Time left over by one part goes to the next, so chains do not drift.
Action* sequence(const std::vector<Action*>& parts);
Action* parallel(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
/// Plays the action faster or slower, so that it takes the given time.
Action* stretch(Action* action, float seconds);

Action* delay(float seconds);
Action* call(std::function<void()> callback);
/// A call that is given the node it runs on.
Action* callWithNode(std::function<void(Node*)> callback);
Action* show();
Action* hide();
Action* removeSelf();

// Moves and jumps add to whatever else moves the node meanwhile.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point distance);
Action* jumpTo(float seconds, Point position, float height, int jumps = 1);
Action* jumpBy(float seconds, Point distance, float height, int jumps = 1);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);

/// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, std::uint8_t opacity);

/// Each blink is off, then on; the node ends as visible as it began.
Action* blink(float seconds, int times);

/// Shows the frames in turn on a Sprite; with `restoreFrame` the sprite then shows its earlier frame again.
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restoreFrame = false);

/// Fills a ProgressBar; values are percentages.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

} // namespace engine::act
