#pragma once

#include <random>

namespace stress {

/// Seeded luck that is apart from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    std::uint32_t roll() { return static_cast<std::uint32_t>(m_engine()); }
    int below(std::size_t limit) { return static_cast<int>(roll() % limit); }
    // The result stays below the limit, in steps of a 2^20th of it, so percent(0) never hits and
    // percent(100) always does.
    float upTo(float limit) { return limit * static_cast<float>(below(1 << 20)) / (1 << 20); }
    bool percent(float chance) { return upTo(100) < chance; }

    // The list must not be empty, and the result refers into it, so a temporary list serves only
    // within one expression.
    template <class List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 m_engine;
};

} // namespace stress
