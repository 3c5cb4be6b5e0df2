#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Text.h"

#include <array>
#include <optional>

namespace engine {

/// The member `key` of a parsed JSON object, if it is an array of exactly `Count` numbers.
template <int Count>
std::optional<std::array<float, Count>> numbersAt(const Dictionary& object, std::string_view key) {
    const auto* array = object.get<Array>(key);
    if (!array || array->count() != Count)
        return std::nullopt;
    std::array<float, Count> numbers{};
    for (int i = 0; i < Count; ++i) {
        const auto* text = array->get<Text>(i);
        if (!text)
            return std::nullopt;
        numbers[i] = text->toFloat();
    }
    return numbers;
}

} // namespace engine
