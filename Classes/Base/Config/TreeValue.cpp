/*
 * Finds a value by walking a key path through nested dictionaries and arrays, and converts it on
 * request. The constructor does the walk once and keeps a plain pointer, null when a step leads
 * nowhere, which does not keep the value alive. The readings test the kind of the value and fall
 * back when it does not match. Points and rectangles also depend on the window's size at the
 * moment of reading.
 */
#include "Base/Config/TreeValue.h"

#include "Base/Util/Geometry.h"
#include "engine/scene/Director.h"

namespace ov {

namespace {

constexpr float kLayoutWidth = 480;

const engine::Object* follow(const engine::Object* value, std::string_view step) {
    const std::size_t bracket = step.find('[');
    const bool isIndexed = bracket != std::string_view::npos;
    const std::string_view name = step.substr(0, bracket);
    // "b[2]" looks up "b" and then takes element 2; "[0]" has no name and indexes the current
    // value directly, which is how an array inside an array is reached.
    if (!isIndexed || !name.empty()) {
        const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value);
        value = dictionary ? dictionary->at(name) : nullptr;
    }
    if (!isIndexed)
        return value;
    const auto* array = dynamic_cast<const engine::Array*>(value);
    return array ? array->at(engine::parseInt(step.substr(step.rfind('[') + 1))) : nullptr;
}

const engine::Object* resolve(const engine::Object* value, std::string_view path) {
    // For "a.b[2]" the loop takes "a" and leaves "b[2]" for the last step. It stops early at a
    // null value, which follow() passes on as null.
    for (std::size_t dot; value && (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1))
        value = follow(value, path.substr(0, dot));
    return follow(value, path);
}

/// A text such as "10,-20/r", cut at its slash.
struct FlaggedText {
    explicit FlaggedText(std::string_view text)
        : numbers(text.substr(0, text.find('/'))), flags(text.substr(numbers.size())) {}

    engine::Point apply(engine::Point point) const {
        // Without a comma there are no coordinates, so the caller's default must not be shifted by
        // the flags.
        if (numbers.find(',') == std::string_view::npos)
            return point;
        const engine::Size window = engine::winSize();
        // In a window 480 high, "10,-20/r" becomes (10, 460): each axis moves only if its own
        // number is negative.
        if (flags.find('r') != std::string_view::npos)
            point += {point.x < 0 ? window.width : 0, point.y < 0 ? window.height : 0};
        // In a window 600 wide, x moves by 60. This comes after "r", so a text with both flags
        // gets both shifts.
        if (flags.find('c') != std::string_view::npos)
            point.x += (window.width - kLayoutWidth) / 2;
        return point;
    }

    // Must stay declared before `flags`, whose initialiser uses its size.
    std::string_view numbers;
    std::string_view flags;
};

} // namespace

// Every path takes at least one step, so what it finds is an element of the tree, never the constant root.
TreeValue::TreeValue(const engine::Dictionary* root, const KeyPath& key)
    : m_object(key.isValid() ? const_cast<engine::Object*>(resolve(root, key.text())) : nullptr) {}

const char* TreeValue::asCString() const {
    const engine::Text* text = asText();
    return text ? text->unescaped().c_str() : "";
}

int TreeValue::asCount() const {
    const engine::Array* array = asArray();
    return array ? array->count() : -1;
}

std::vector<std::string> TreeValue::asKeys() const {
    const engine::Dictionary* dictionary = asDictionary();
    return dictionary ? dictionary->keys() : std::vector<std::string>{};
}

engine::Point TreeValue::asPoint() const {
    const FlaggedText text(rawText());
    return text.apply(nodeutil::pointWithCString(text.numbers));
}

engine::Rect TreeValue::asRect() const {
    const FlaggedText text(rawText());
    const engine::Rect rect = nodeutil::rectWithCString(text.numbers);
    // The flags move the origin; the size is kept as written.
    return {text.apply(rect.origin), rect.size};
}

engine::Size TreeValue::asSize() const {
    return nodeutil::sizeWithCString(rawText());
}

engine::Color3 TreeValue::asColor() const {
    std::string_view text = rawText();
    if (text.empty())
        return engine::kWhite;
    // Each call takes the next field off `text`. The braces below guarantee left-to-right
    // evaluation, which keeps red, green and blue in order. A number above 255 wraps, so 256
    // becomes 0.
    const auto next = [&] { return static_cast<std::uint8_t>(engine::parseInt(nodeutil::takeField(text))); };
    return {next(), next(), next()};
}

int TreeValue::intOr(int fallback) const {
    const engine::Text* text = asText();
    // The fallback stands for a missing value or one that is not a text; a text is converted
    // whatever it says.
    return text ? text->toInt() : fallback;
}

float TreeValue::floatOr(float fallback) const {
    const engine::Text* text = asText();
    return text ? text->toFloat() : fallback;
}

std::string_view TreeValue::rawText() const {
    const engine::Text* text = asText();
    return text ? std::string_view(text->str()) : std::string_view();
}

} // namespace ov
