/*
 * Turns a JSON description of a particle effect into ParticleSettings and keeps each result for
 * the life of the program. load looks in its table first, and only on a miss reads and parses the
 * file, then has read fill a settings object from the tables of keys below. A key that is absent
 * leaves the member's default in place.
 */
#include "engine/particles/ParticleSettings.h"

#include "core/JsonNumbers.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Pairs a JSON key with the member it fills, so one loop can serve all members of a type.
template <class Value>
using Field = std::pair<std::string_view, Value ParticleSettings::*>;

// A new number needs only a row here; without one, its key in the file is ignored.
constexpr Field<float> kNumbers[] = {
    {"duration", &ParticleSettings::duration},
    {"emissionRate", &ParticleSettings::emissionRate},
    {"life", &ParticleSettings::life},
    {"lifeVariance", &ParticleSettings::lifeVariance},
    {"angle", &ParticleSettings::angle},
    {"angleVariance", &ParticleSettings::angleVariance},
    {"speed", &ParticleSettings::speed},
    {"speedVariance", &ParticleSettings::speedVariance},
    {"radialAcceleration", &ParticleSettings::radialAcceleration},
    {"tangentialAcceleration", &ParticleSettings::tangentialAcceleration},
    {"startSize", &ParticleSettings::startSize},
    {"startSizeVariance", &ParticleSettings::startSizeVariance},
    {"endSize", &ParticleSettings::endSize},
    {"endSizeVariance", &ParticleSettings::endSizeVariance},
    {"startSpin", &ParticleSettings::startSpin},
    {"startSpinVariance", &ParticleSettings::startSpinVariance},
    {"endSpin", &ParticleSettings::endSpin},
    {"endSpinVariance", &ParticleSettings::endSpinVariance},
};

constexpr Field<Point> kPoints[] = {
    {"positionVariance", &ParticleSettings::positionVariance},
    {"gravity", &ParticleSettings::gravity},
};

constexpr Field<Color4F> kColors[] = {
    {"startColor", &ParticleSettings::startColor},
    {"startColorVariance", &ParticleSettings::startColorVariance},
    {"endColor", &ParticleSettings::endColor},
    {"endColorVariance", &ParticleSettings::endColorVariance},
};

ParticleSettings read(const Dictionary& description) {
    ParticleSettings settings;
    settings.texture = description.text("texture");
    // The flag is stored as a number: anything that parses to other than 0 turns additive blending
    // on.
    settings.additive = parseInt(description.text("additive")) != 0;
    if (const auto* total = description.get<Text>("totalParticles"))
        settings.totalParticles = total->toInt();
    for (const auto& [name, field] : kNumbers)
        if (const auto* number = description.get<Text>(name))
            settings.*field = number->toFloat();
    // A point is taken only when numbersAt yields both of its numbers, so it is never half filled.
    for (const auto& [name, field] : kPoints)
        if (const auto point = numbersAt<2>(description, name))
            settings.*field = {(*point)[0], (*point)[1]};
    for (const auto& [name, field] : kColors)
        if (const auto color = numbersAt<4>(description, name))
            settings.*field = {(*color)[0], (*color)[1], (*color)[2], (*color)[3]};
    return settings;
}

} // namespace

const ParticleSettings* ParticleSettings::load(std::string_view file) {
    // Entries are never replaced or removed, so a file that changes on disk keeps its first
    // settings until the program ends.
    static StringMap<ParticleSettings> loaded;
    if (const auto found = loaded.find(file); found != loaded.end())
        return &found->second;

    // An unreadable file becomes empty text and takes the same path as text that does not parse to
    // a dictionary: both are reported as a missing file.
    const Ref<Object> parsed = parseJson(Files::instance().read(file, file_limit::kParticleBytes).value_or(""));
    if (const auto* description = dynamic_cast<const Dictionary*>(parsed.get()))
        return &loaded.emplace(file, read(*description)).first->second;
    // Failures are not remembered, so the next call for this file reads and reports again.
    diagnostics::reportMissing(Missing::File, file);
    return nullptr;
}

} // namespace engine
