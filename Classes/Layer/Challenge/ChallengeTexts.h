#pragma once

#include "Base/Config/OVConfig.h"
#include "DataManager/Challenges/ChallengeEntity.h"

/// The challenge's "name", "description" or "tip"; empty when it has none.
inline std::string challengeText(const ChallengeEntity& challenge, std::string_view field) {
    return ov::config().stdStringForKey("challenge[%d].[%d].%s", challenge.challengeClass, challenge.index, field);
}

/// Its name or, when it earns a title, that title in the format under `titleKey`.
inline std::string challengeHeading(const ChallengeEntity& challenge, std::string_view titleKey) {
    return challenge.hasTitle()
               ? ov::text(titleKey, ov::config().stdStringForKey("challengeTitle[%d]", challenge.titleIndex))
               : challengeText(challenge, "name");
}

inline std::string challengeProgress(const ChallengeEntity& challenge) {
    return fmt::format("{}/{}", challenge.value, challenge.targetValue);
}
