#pragma once

#include "engine/core/Dictionary.h"

#include <initializer_list>

namespace ov {

/// The parameters of a request, written as a list: `Form{{"gem_index", 3}, {"receipt_info", receipt}}`.
class Form {
public:
    struct Field {
        Field(std::string_view key, std::string_view text) : key(key), value(text) {}
        Field(std::string_view key, int number) : key(key), value(std::to_string(number)) {}

        std::string_view key;
        std::string value;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields) {
        for (const Field& field : fields)
            m_fields->setText(field.key, field.value);
    }

    /// Adds every entry of a dictionary, which may be null.
    Form& with(const engine::Dictionary* entries) {
        if (entries)
            for (const std::string& key : entries->keys())
                m_fields->set(key, entries->at(key));
        return *this;
    }

    engine::Dictionary* dictionary() const { return m_fields; }

private:
    engine::Ref<engine::Dictionary> m_fields = engine::makeRef<engine::Dictionary>();
};

} // namespace ov
