/*
 * Wraps a question to an object as a condition that can be stored, copied and pointed at another
 * target. The factories pack a member function and its value into a closure, and `asking` hides
 * the target's type behind engine::Object, so conditions about different classes fit in one list.
 * checkCondition then puts the question to whatever target is set at that moment.
 */
#pragma once

#include "engine/core/Ref.h"

#include <functional>

enum class ComparisonType { Equal = 0, Greater = 1, GreaterOrEqual = 2, Less = 3, LessOrEqual = 4 };

/// One thing that must be true for a substage to end: a question put to some object, usually the run. Conditions are
/// read long before there is a run, so the target may be given later; without one a condition holds.
class StageCondition {
public:
    // Target is deduced from the getter alone, since the object arrives as a plain engine::Object.
    // The closure copies the getter, comparison and value, so it needs nothing from the caller
    // later.
    template <class Target>
    static StageCondition stageConditionFloatWithTarget(engine::Object* target, float (Target::*getter)(), float value,
                                                        ComparisonType comparison, bool ownTarget) {
        return asking<Target>(target, ownTarget, [=](Target& t) { return compare((t.*getter)(), comparison, value); });
    }

    template <class Target>
    static StageCondition stageConditionIntWithTarget(engine::Object* target, int (Target::*getter)(), int value,
                                                      ComparisonType comparison, bool ownTarget) {
        return asking<Target>(target, ownTarget, [=](Target& t) { return compare((t.*getter)(), comparison, value); });
    }

    template <class Target>
    static StageCondition stageConditionCustomWithTarget(engine::Object* target, bool (Target::*getter)(),
                                                         bool ownTarget) {
        // std::function can call a member function pointer directly, with the object as its
        // argument.
        return asking<Target>(target, ownTarget, getter);
    }

    template <class Target>
    static StageCondition stageConditionIntInWithTarget(engine::Object* target, bool (Target::*predicate)(int),
                                                        int value, bool ownTarget) {
        return asking<Target>(target, ownTarget, [=](Target& t) { return (t.*predicate)(value); });
    }

    // The target is tested first, so the question is never run without an object.
    bool checkCondition() const { return !m_target || m_question(*m_target.get()); }

    void setConditionTarget(engine::Object* target, bool own);
    // With null this finds the conditions that have no target, which is how they are picked out
    // for binding.
    bool getIsConditionTargetEqual(const engine::Object* object) const { return m_target.get() == object; }
    StageCondition copyStageConditionWithReplacingTarget(const engine::Object* oldTarget,
                                                         engine::Object* newTarget) const;

    static bool compare(double left, ComparisonType comparison, double right);

private:
    template <class Target>
    static StageCondition asking(engine::Object* target, bool ownTarget, std::function<bool(Target&)> question) {
        StageCondition condition;
        condition.m_question = [question](engine::Object& object) {
            // The cast is made at each check because the target can be swapped. It can also cross
            // from engine::Object to an unrelated base such as StageHost; an object that is no
            // Target makes the condition hold.
            auto* typed = dynamic_cast<Target*>(&object);
            return !typed || question(*typed);
        };
        condition.setConditionTarget(target, ownTarget);
        return condition;
    }

    // Private, so that a new condition comes from a factory and has a question to call.
    StageCondition() = default;

    std::function<bool(engine::Object&)> m_question;
    // Used for every check, and does not keep the target alive.
    engine::WeakRef<engine::Object> m_target;
    // Set only when the condition owns its target; it keeps the object alive, and copying reads it
    // to see whether the target is owned.
    engine::Ref<engine::Object> m_ownedTarget;
};
