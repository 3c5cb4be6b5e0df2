#pragma once

#include "Base/App/Formulas.h"
#include "OVClasses/UnitTypes.h"
#include "engine/actions/Action.h"

#include <array>
#include <span>

/// The frame animations of a unit that is drawn from a sheet. All units of a template share them, and play copies.
class UnitAnimations {
public:
    /// Every sheet has these; story characters also have Hit.
    static constexpr std::array kBasic{UnitMotionType::Walk, UnitMotionType::Run, UnitMotionType::Knocked,
                                       UnitMotionType::Frightened};

    /// Builds those of the listed ones that it lacks, from the loaded sheet.
    void load(std::string_view imagePrefix, const app::conf::FrameDelays& delays,
              std::span<const UnitMotionType> motions);

    bool has(UnitMotionType motion) const { return m_animations[static_cast<int>(motion)]; }
    /// A copy to run; null when there is none.
    engine::Action* create(UnitMotionType motion) const;

private:
    std::array<engine::Ref<engine::Action>, static_cast<int>(UnitMotionType::Hit) + 1> m_animations;
};
