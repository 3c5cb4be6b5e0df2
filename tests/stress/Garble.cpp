/*
 * Damages a JSON text by parsing it, walking the tree with seeded dice and writing it out again in
 * compact form. The outermost value is itself not replaced, only what lies in it.
 */
#include "stress/Garble.h"

#include <json/json.h>

#include <sstream>

namespace stress {
namespace {

Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr);
    return value;
}

void garble(Json::Value& parent, float percent, Dice& dice) {
    static const Json::Value kStrangers = parse(
        R"([null, true, false, "", "text", "%s%n", -1, -7.5, 77, 2147483647, -2147483648, 1e300, [], [1, "a", null], [{}], [[]], {}, {"a": {}}])");
    // A replaced value is not entered again. Plain values have no children, which ends the
    // recursion.
    for (Json::Value& value : parent) {
        if (dice.percent(percent))
            value = kStrangers[dice.below(kStrangers.size())];
        else
            garble(value, percent, dice);
    }
    // Removal waits until the loop is over, as it would upset the iteration. An object loses at
    // most one member, and arrays lose none.
    if (parent.isObject() && !parent.empty() && dice.percent(percent))
        parent.removeMember(dice.pick(parent.getMemberNames()));
}

} // namespace

std::string garble(const std::string& json, Dice& dice) {
    // Light damage gets past the first checks, and so further into the game.
    constexpr float kPercents[] = {3, 10, 30};
    Json::Value reply = parse(json);
    garble(reply, dice.pick(kPercents), dice);
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return Json::writeString(compact, reply);
}

} // namespace stress
