#pragma once

#include <json/value.h>

#include <cstdint>
#include <random>

namespace server {

/// The game's luck. It uses no standard distribution, so that a seed gives the same rolls with every library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    /// From 0 to count - 1.
    int below(std::size_t count) { return count == 0 ? 0 : int(m_engine() % count); }
    bool percent(int chance) { return below(100) < chance; }
    const Json::Value& pick(const Json::Value& list) { return list[below(list.size())]; }

    /// An index into the weights, as likely as its weight.
    int weighted(const Json::Value& weights) {
        int total = 0;
        for (const Json::Value& weight : weights)
            total += weight.asInt();
        int index = 0;
        for (int roll = below(total); total > 0 && roll >= weights[index].asInt(); ++index)
            roll -= weights[index].asInt();
        return index;
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace server
