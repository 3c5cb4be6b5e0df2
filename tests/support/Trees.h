/*
 * Helpers for tests that work with JSON trees and points: parsing, changing the game's
 * configuration, and comparing coordinates with a tolerance.
 */
#pragma once

#include "Base/Config/OVConfig.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace support {

inline engine::Ref<engine::Dictionary> treeOf(std::string_view json) {
    // Gives null when the JSON's root is not a dictionary. The parsed tree lives until the
    // returned reference has taken hold of it.
    return dynamic_cast<engine::Dictionary*>(engine::parseJson(json).get());
}

/// Puts JSON into the game's configuration under a dotted key, in place of what is there.
inline void configure(std::string_view key, std::string_view json) {
    engine::Dictionary* section = ov::config().getDict();
    // For a.b.c this steps into a and then b, creating either if it is missing, and leaves c as
    // the key to set.
    for (std::size_t dot; (dot = key.find('.')) != std::string_view::npos; key.remove_prefix(dot + 1)) {
        const std::string_view name = key.substr(0, dot);
        if (!section->at(name))
            section->set(name, engine::Dictionary::create());
        section = section->get<engine::Dictionary>(name);
    }
    section->set(key, engine::parseJson(json));
}

inline testing::Matcher<engine::Point> IsAt(float x, float y, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field("x", &engine::Point::x, testing::FloatNear(x, tolerance)),
                          testing::Field("y", &engine::Point::y, testing::FloatNear(y, tolerance)));
}

} // namespace support
