/*
 * Holds the parts of StageCondition that do not depend on the target's type: binding, copying and
 * comparing.
 */
#include "Stage/StageCondition.h"

void StageCondition::setConditionTarget(engine::Object* target, bool own) {
    m_target = target;
    // The strong reference is set only for an owned target; otherwise any earlier owned one is
    // released.
    m_ownedTarget = own ? target : nullptr;
}

StageCondition StageCondition::copyStageConditionWithReplacingTarget(const engine::Object* oldTarget,
                                                                     engine::Object* newTarget) const {
    StageCondition copy = *this;
    // A different target is left alone, and a replaced one keeps its kind of ownership.
    if (getIsConditionTargetEqual(oldTarget))
        copy.setConditionTarget(newTarget, m_ownedTarget != nullptr);
    return copy;
}

bool StageCondition::compare(double left, ComparisonType comparison, double right) {
    switch (comparison) {
    case ComparisonType::Equal: return left == right;
    case ComparisonType::Greater: return left > right;
    case ComparisonType::GreaterOrEqual: return left >= right;
    case ComparisonType::Less: return left < right;
    case ComparisonType::LessOrEqual: return left <= right;
    }
    // An unknown comparison holds, so it cannot block a substage.
    return true;
}
