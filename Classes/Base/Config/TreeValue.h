#pragma once

#include "Base/Config/KeyPath.h"
#include "engine/core/Array.h"
#include "engine/core/Color.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Text.h"

#include <string>
#include <vector>

namespace ov {

/// What a key path leads to in a tree of dictionaries, arrays and texts, and the ways to read it. Each reading has a
/// fixed answer for a value that is missing or of the wrong kind, so content can never crash a lookup.
class TreeValue {
public:
    /// Walks "a.b[2].[0].c" from the root: one dictionary or array access for each name and each index.
    TreeValue(const engine::Dictionary* root, const KeyPath& key);

    bool exists() const { return m_object != nullptr; }
    engine::Object* asObject() const { return m_object; }
    engine::Text* asText() const { return dynamic_cast<engine::Text*>(m_object); }
    engine::Array* asArray() const { return dynamic_cast<engine::Array*>(m_object); }
    engine::Dictionary* asDictionary() const { return dynamic_cast<engine::Dictionary*>(m_object); }

    /// With each backslash-n as a newline; empty when missing. The pointer lives as long as the tree holds the value.
    const char* asCString() const;
    std::string asStdString() const { return asCString(); }

    /// -1 when missing.
    int asInt() const { return intOr(-1); }
    int asInt0() const { return intOr(0); }
    /// 0 when missing.
    float asFloat() const { return floatOr(0); }
    float asFloat1() const { return floatOr(1); }
    bool asBool() const { return asInt() == 1; }
    /// True when missing, too.
    bool asBoolTrue() const { return asInt() == 1 || asInt() < 0; }

    /// The length of an array; -1 when missing.
    int asCount() const;
    std::vector<std::string> asKeys() const;

    /// "x,y" with optional flags after a slash: "r" counts negative coordinates from the window's right or top edge,
    /// "c" centres a layout made for 480 units on a wider window. (-1, -1) when missing.
    engine::Point asPoint() const;
    /// "x,y,w,h", with the same flags for its origin; (-1, -1, 0, 0) when missing.
    engine::Rect asRect() const;
    /// "w,h"; (-1, -1) when missing.
    engine::Size asSize() const;
    /// "r,g,b"; white when missing.
    engine::Color3 asColor() const;

private:
    int intOr(int fallback) const;
    float floatOr(float fallback) const;
    std::string_view rawText() const;

    engine::Object* m_object;
};

} // namespace ov

/// The typed getters, once for ov::nodeutil::dict, OVConfig and OVLayer. Each row is a getter's name, its name on a
/// layer, and the reading of TreeValue that it gives.
#define OV_TEXT_GETTERS(GETTER)                                                                                        \
    GETTER(stdStringForKey, getStdStringForKey, asStdString)                                                           \
    GETTER(cstringForKey, getCStringForKey, asCString)

#define OV_VALUE_GETTERS(GETTER)                                                                                       \
    GETTER(hasKey, hasKey, exists)                                                                                     \
    GETTER(objectForKey, getObjectForKey, asObject)                                                                    \
    GETTER(stringForKey, getStringForKey, asText)                                                                      \
    GETTER(intForKey, getIntForKey, asInt)                                                                             \
    GETTER(int0ForKey, getInt0ForKey, asInt0)                                                                          \
    GETTER(floatForKey, getFloatForKey, asFloat)                                                                       \
    GETTER(float1ForKey, getFloat1ForKey, asFloat1)                                                                    \
    GETTER(arrayForKey, getArrayForKey, asArray)                                                                       \
    GETTER(countForKey, getCountForKey, asCount)                                                                       \
    GETTER(dictionaryForKey, getDictionaryForKey, asDictionary)                                                        \
    GETTER(keysForKey, getKeysForKey, asKeys)                                                                          \
    GETTER(boolForKey, getBoolForKey, asBool)                                                                          \
    GETTER(boolTrueForKey, getBoolTrueForKey, asBoolTrue)                                                              \
    GETTER(pointForKey, getPointForKey, asPoint)                                                                       \
    GETTER(rectForKey, getRectForKey, asRect)                                                                          \
    GETTER(sizeForKey, getSizeForKey, asSize)                                                                          \
    GETTER(color3BForKey, getColor3BForKey, asColor)
