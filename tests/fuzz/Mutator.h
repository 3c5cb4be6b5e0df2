#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

/// Seeded changes to an input. Most keep JSON and forms well-formed and put an awkward value where a good one stood,
/// since changes of single bytes seldom get past the parser.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    void changeValue(std::string& input);
    /// Inserts a line of the donor, which may be the input itself.
    void addLine(std::string& input, const std::string& donor);
    void damageBytes(std::string& input);

    /// From 0 to `count` - 1, alike on every platform.
    std::size_t below(std::size_t count) { return m_random() % count; }

private:
    std::minstd_rand m_random;
};

} // namespace fuzz
