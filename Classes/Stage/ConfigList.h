#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

#include <vector>

/// The sections in a list of the configuration, in their places; an element that is no section reads as an empty one.
inline std::vector<const engine::Dictionary*> sectionsOf(const engine::Array* list) {
    std::vector<const engine::Dictionary*> sections;
    for (int i = 0; list && i < list->count(); ++i)
        sections.push_back(list->get<engine::Dictionary>(i));
    return sections;
}
