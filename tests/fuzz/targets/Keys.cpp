// An input is a line with a key path, a line with a format, and the JSON of a tree to look the key up in.

#include "Base/Config/OVConfig.h"
#include "Base/Config/TreeValue.h"
#include "Base/Text/Encoders.h"
#include "Base/Text/Format.h"
#include "Base/Text/Scrambler.h"
#include "engine/core/Json.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

// Looks up one key and reads it as every type that the two getter lists name, whatever the value
// really is. The tree may be null.
void readEveryWay(const engine::Dictionary* tree, const ov::KeyPath& key) {
    const ov::TreeValue value(tree, key);
    require(key.isValid() || !value.exists(), "a key that is too long finds nothing");
// Both lists hand three arguments to READ, of which only the last, the reading method, is used.
#define READ(getter, layerGetter, reading) value.reading();
    OV_TEXT_GETTERS(READ)
    OV_VALUE_GETTERS(READ)
#undef READ
}

// The arguments differ in number and type and seldom match what the format asks for. The limit
// grows with the format: the 11 bytes of "%999999999d" may give at most 11000, and an empty format
// must give an empty text.
void fill(std::string_view format) {
    constexpr std::size_t kMostBytesPerFormatByte = 1000;
    for (const std::string& text : {ov::formatText(format, 7), ov::formatText(format, "Pippa", -1, 2.5),
                                    ov::formatText(format, 2'000'000'000, 0.5f, std::string("Wren"))})
        require(text.size() <= format.size() * kMostBytesPerFormatByte, "a short format gives no huge text");
}

} // namespace

void keys(std::string_view input) {
    const std::string_view key = take(input, '\n');
    const std::string_view format = take(input, '\n');
    const engine::Ref<engine::Object> parsed = engine::parseJson(input);
    // Null when the input does not parse or is no object. The tree is borrowed from `parsed`,
    // which has to outlive it.
    const auto* tree = dynamic_cast<engine::Dictionary*>(parsed.get());

    readEveryWay(tree, ov::KeyPath(key));
    // Uses the format line as index and as last part too: key "a" and format "3" make "a[3].3".
    readEveryWay(tree, ov::KeyPath("%s[%d].%s", key, engine::parseInt(format), format));
    ov::config().hasKey(key);
    fill(format);

    ov::objectToJsonString(parsed.get());
    ov::urlencode(format);
    ov::decodeDictionary2(tree);
    // `input` is by now only what follows the first two lines.
    require(ov::decodeString(ov::encodeString(input, true), true) == input, "a scrambled text reads back");
}

} // namespace fuzz
