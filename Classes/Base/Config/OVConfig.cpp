/*
 * Builds the configuration tree from two JSON sources and then settles its suffixed keys in place.
 * load() gathers the sections under a new root, and applyAlias() walks down from there, handing
 * the suffixed keys to settleAlias(). Links are looked up from the root, so the sections must be
 * in place before the walk starts.
 */
#include "Base/Config/OVConfig.h"

#include "Base/Config/ConfigData.h"
#include "Base/Device/ResolutionMode.h"
#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"
#include "engine/platform/Application.h"

#include <algorithm>

namespace ov {

namespace {

constexpr std::string_view kOverlayFile = "config-0.json";

} // namespace

OVConfig* OVConfig::sharedConfig() {
    // Allocated and never deleted, so the configuration stays usable while other static objects
    // are destroyed at exit.
    static auto* const instance = new OVConfig(app::configData());
    return instance;
}

OVConfig::OVConfig(std::string_view builtInText) : m_builtInText(builtInText) {
    load();
}

void OVConfig::load() {
    const std::int64_t start = engine::clock::microseconds();
    // A reload starts from an empty tree, so pointers read from the old one must not be kept
    // across it.
    m_root = engine::makeRef<engine::Dictionary>();
    if (const engine::Files& files = engine::Files::instance(); files.exists(kOverlayFile))
        addSections(files.dictionaryFromFile(kOverlayFile, engine::file_limit::kConfigOverlayBytes));
    // Added second, so a built-in section replaces an overlay section of the same name. A text
    // whose root is not a dictionary adds nothing.
    addSections(dynamic_cast<engine::Dictionary*>(engine::parseJson(m_builtInText).get()));
    applyAlias(m_root);
    engine::log("OVConfig::init() - %lu", static_cast<unsigned long>(engine::clock::microseconds() - start));
}

void OVConfig::addSections(const engine::Dictionary* sections) {
    if (sections)
        for (const std::string& name : sections->keys())
            m_root->set(name, sections->at(name));
}

TreeValue OVConfig::findText(const KeyPath& key) const {
    const TreeValue value = find(key);
    if (!value.asText() && (key.text().starts_with("lang.") || key.text().starts_with("message.")))
        engine::diagnostics::reportMissing(engine::Missing::Text, key);
    return value;
}

void OVConfig::applyAlias(engine::Object* value) {
    std::vector<const engine::Object*> ancestors;
    applyAlias(value, ancestors);
}

void OVConfig::applyAlias(engine::Object* value, std::vector<const engine::Object*>& ancestors) {
    // A link may point back at a section that contains it.
    if (std::ranges::find(ancestors, value) != ancestors.end())
        return;
    // The list holds the path down to this value and not everything visited, so a section linked
    // from two places is walked from both, while a cycle ends.
    ancestors.push_back(value);
    if (auto* array = dynamic_cast<engine::Array*>(value)) {
        for (engine::Object* element : *array)
            applyAlias(element, ancestors);
    } else if (auto* dictionary = dynamic_cast<engine::Dictionary*>(value)) {
        // The keys are collected first because settling them adds and removes entries of this same
        // dictionary.
        std::vector<std::string> aliases;
        std::ranges::copy_if(dictionary->keys(), std::back_inserter(aliases),
                             [](const std::string& key) { return key.find('$') != std::string::npos; });
        for (const std::string& key : aliases)
            settleAlias(*dictionary, key);
        for (const std::string& key : dictionary->keys())
            applyAlias(dictionary->at(key), ancestors);
    }
    ancestors.pop_back();
}

void OVConfig::settleAlias(engine::Dictionary& dictionary, const std::string& key) {
    engine::Ref<engine::Object> value = dictionary.at(key);
    if (!value)
        return;
    const auto has = [&](std::string_view suffix) { return key.find(suffix) != std::string::npos; };
    // "icon ${568h}" gives "icon".
    const std::string plainName = key.substr(0, key.find(" ${"));

    if (has(" ${link}")) {
        if (engine::Object* target = objectForKey(dictionary.text(key))) {
            // The target also replaces `value`, so a key that has both a link and a device suffix
            // stores the target below, not the link's text.
            value = target;
            dictionary.set(plainName, value);
        }
    }
    // The Android suffix applies regardless of the device's state; the other two depend on the
    // screen and the language.
    const bool isForThisDevice =
        has(" ${android}") || (has(" ${568h}") && getResolutionMode() == ResolutionMode::TallScreen) ||
        (has(" ${ko}") && engine::Application::getCurrentLanguage() == engine::Language::Korean);
    if (isForThisDevice) {
        dictionary.set(plainName, value);
        dictionary.remove(key);
    }
}

} // namespace ov
