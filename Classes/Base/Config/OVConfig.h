#pragma once

#include "Base/Config/TreeValue.h"
#include "Base/Text/Format.h"

namespace ov {

/// The configuration tree: nearly every number, picture, position and text of the game, read by key path, as in
/// `config().intForKey("character[%d].gem", index)`. TreeValue lists the getters and their defaults.
///
/// A "lang." or "message." text that `cstringForKey` or `stdStringForKey` cannot find is reported as a missing
/// resource. Ask `hasKey` or `stringForKey` about a text that may be absent.
class OVConfig {
public:
    static OVConfig* sharedConfig();

    /// Loads the given JSON text, which must outlive the tree.
    explicit OVConfig(std::string_view builtInText);

    engine::Dictionary* getDict() const { return m_root; }

    /// Builds the tree from the built-in text, plus the sections that only the optional overlay file has.
    void load();
    void reload() { load(); }

    /// Settles the keys that carry a suffix (" ${link}", " ${android}", " ${568h}", " ${ko}") in and below the value.
    void applyAlias(engine::Object* value);

#define OV_CONFIG_GETTER(name, finder, reading)                                                                        \
    template <class... Args>                                                                                           \
    auto name(KeyFormat<Args...> key, const Args&... args) const {                                                     \
        return finder(KeyPath(key, args...)).reading();                                                                \
    }
#define OV_CONFIG_TEXT_GETTER(name, layerName, reading) OV_CONFIG_GETTER(name, findText, reading)
#define OV_CONFIG_VALUE_GETTER(name, layerName, reading) OV_CONFIG_GETTER(name, find, reading)
    OV_TEXT_GETTERS(OV_CONFIG_TEXT_GETTER)
    OV_VALUE_GETTERS(OV_CONFIG_VALUE_GETTER)
#undef OV_CONFIG_VALUE_GETTER
#undef OV_CONFIG_TEXT_GETTER
#undef OV_CONFIG_GETTER

private:
    TreeValue find(const KeyPath& key) const {
        return {m_root, key};
    }
    TreeValue findText(const KeyPath& key) const;
    void addSections(const engine::Dictionary* sections);
    void applyAlias(engine::Object* value, std::vector<const engine::Object*>& ancestors);
    void settleAlias(engine::Dictionary& dictionary, const std::string& key);

    std::string_view m_builtInText;
    engine::Ref<engine::Dictionary> m_root;
};

inline const OVConfig& config() {
    return *OVConfig::sharedConfig();
}

/// The configured text under a key, with the values filled into its placeholders: `text("lang.Shop.price", gold)`.
/// A key that has a number in it is made first: `text(KeyPath("lang.giftType[%d]", type))`.
template <class... Values>
std::string text(std::string_view key, const Values&... values) {
    if constexpr (sizeof...(Values) == 0)
        return config().stdStringForKey(key);
    else
        return formatText(config().cstringForKey(key), values...);
}

/// The two TrueType fonts.
inline const char* defaultFont() {
    return config().cstringForKey("font.ttf.default");
}

inline const char* boldFont() {
    return config().cstringForKey("font.ttf.bold");
}

} // namespace ov
