/*
 * Names an attack's phases in order from 0, so that PerPhase can index by phase an array whose
 * length comes from kAttackPhases.
 */
#pragma once

#include <array>

enum class AttackPhase { Start = 0, Move = 1, Finish = 2 };

constexpr std::array kAttackPhases{AttackPhase::Start, AttackPhase::Move, AttackPhase::Finish};

/// One T for each phase.
template <class T>
struct PerPhase : std::array<T, kAttackPhases.size()> {
    T& operator[](AttackPhase phase) { return this->data()[static_cast<int>(phase)]; }
    const T& operator[](AttackPhase phase) const { return this->data()[static_cast<int>(phase)]; }
};
