/*
 * Builds one challenge from its entry of the configuration, with a fallback for each field that
 * has no text there, and works out what an amount does to its progress. The gift's type and amount
 * are encrypted as soon as they are read and decrypted at each get, so the object does not hold
 * the plain numbers.
 */
#include "DataManager/Challenges/ChallengeEntity.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData/DataCipher.h"

#include <algorithm>
#include <cstdint>
#include <limits>

ChallengeEntity::ChallengeEntity(ChallengeClass challengeClass, int index)
    : challengeClass(challengeClass), index(index) {
    const auto read = [&](const char* field, int fallback) {
        const auto* text = ov::config().stringForKey("challenge[%d].[%d].%s", challengeClass, index, field);
        return text ? text->toInt() : fallback;
    };
    type = read("type", -1);
    targetValue = read("targetValue", -1);
    accumulate = read("accumulate", 0) == 1;
    startWithoutRide = read("startWithoutRide", 0) == 1;
    mapIndex = read("mapIndex", -1);
    unit = {.team = read("unit.team", -1), .isHero = read("unit.isHero", 0) == 1, .index = read("unit.index", -1)};
    condition = ChallengeCondition{read("condition.type", 0)};
    conditionValue = read("condition.value", 0);
    titleIndex = read("titleIndex", -1);
    score = read("score", 0);
    skipType = read("skipType", 0);
    giftType = DataCipher::encryptInteger(read("giftType", -1));
    giftAmount = DataCipher::encryptInteger(read("giftAmount", -1));
}

GiftType ChallengeEntity::getGiftType() const {
    return GiftType{DataCipher::decryptInteger(giftType)};
}

int ChallengeEntity::getGiftAmount() const {
    return DataCipher::decryptInteger(giftAmount);
}

int ChallengeEntity::valueAfter(int amount) const {
    if (!accumulate)
        return std::max(value, amount);
    // Added in 64 bits, because the sum of two large ints could overflow before the clamp limits
    // it to 0 and the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, 0, std::numeric_limits<int>::max()));
}
