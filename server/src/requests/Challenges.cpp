/*
 * Checks and stores the challenge progress a client reports, and pays for collected challenges.
 * Progress arrives as form fields whose keys are those of the save; storeProgress validates and
 * copies them, and claimChallenge then reads them back from the save to find what is owed. A deed
 * for each paid challenge keeps it from being paid twice.
 */
#include "requests/Progress.h"
#include "service/Endpoint.h"

#include <fmt/format.h>

#include <regex>

namespace server {

namespace {

constexpr int kSlotCount = 3;

bool isValidProgress(const std::string& key, const std::string& value) {
    // The number after "i.chal" is a slot from 0 to 2 before ".on", but a challenge class from 0
    // to 3 before ".maxIndex".
    static const std::regex kChallenge(R"(i\.chal([0-2]\.on\.(class|index|value)|[0-3]\.maxIndex|\.title))");
    static const std::regex kStatistic(R"(f\.achieve(Total|Max)[0-9]{1,3})");
    static const std::regex kDecimal(R"([0-9]{1,20}(\.[0-9]{1,10})?)");
    // The regex engine recurses for each character, so it sees only short texts.
    constexpr std::size_t kLongest = 40;
    if (key.size() > kLongest || value.size() > kLongest)
        return false;
    if (std::regex_match(key, kStatistic))
        return std::regex_match(value, kDecimal);
    // A form of this single field lets the endpoints' own integer rule check the value, with -1 as
    // the lowest allowed.
    return std::regex_match(key, kChallenge) && Form(Form::Values{{key, value}}).satisfies(integerField(key, -1));
}

// A challenge still in a slot is not claimable yet. Missing keys read as -1, which matches no
// class or index, since both count from 0.
bool isInASlot(const SaveData& save, int challengeClass, int index) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (save.integer(fmt::format("i.chal{}.on.class", slot), -1) == challengeClass &&
            save.integer(fmt::format("i.chal{}.on.index", slot), -1) == index)
            return true;
    }
    return false;
}

/// The request does not name its challenge. It is one that the progress shows as collected, that has the gift
/// asked for and that has not been paid yet; which of several makes no difference.
const Json::Value* claimChallenge(Call& call) {
    const Json::Value& classes = call.realm.config["challenge"];
    for (int challengeClass = 0; challengeClass < int(classes.size()); ++challengeClass) {
        const Json::Value& challenges = classes[challengeClass];
        const int highest = call.save.integer(fmt::format("i.chal{}.maxIndex", challengeClass), -1);
        // The reported index is capped by the list: 9 with five challenges starts at 4, while -1
        // skips the class.
        for (int index = std::min(highest, int(challenges.size()) - 1); index >= 0; --index) {
            const Json::Value& challenge = challenges[index];
            // recordOnce has to stay last, because it writes: placed earlier, it would mark
            // challenges as paid that then fail another test.
            if (challenge["giftType"].asInt() == call.form.integer("gift_type") &&
                challenge["giftAmount"].asInt() == call.form.integer("gift_amount") &&
                !isInASlot(call.save, challengeClass, index) &&
                call.deeds().recordOnce(Deed::ChallengePaid, fmt::format("{}.{}", challengeClass, index), call.now))
                return &challenge;
        }
    }
    return nullptr;
}

Reply rewardChallenge(Call& call) {
    // Storing comes first because the claim is judged by the save, including the progress sent
    // with this very request.
    if (!storeProgress(call))
        return invalid("bad progress");
    const Json::Value* challenge = claimChallenge(call);
    if (!challenge)
        return Code::Unavailable;
    const bool skipped = call.form.integer("skip_type") >= 0;
    // The challenge is already recorded as paid here, but the refusal undoes that, so it can be
    // claimed again later.
    if (skipped && !call.purse.pay(Good::Gem, call.economy["challengeSkipGem"].asInt()))
        return Code::NotEnough;
    call.purse.give(Good((*challenge)["giftType"].asInt()), (*challenge)["giftAmount"].asInt());
    return ok();
}

Reply saveChallenge(Call& call) {
    return storeProgress(call) ? ok() : invalid("bad progress");
}

} // namespace

bool isProgressKey(const std::string& key) {
    return key.starts_with("i.chal") || key.starts_with("f.achieve");
}

// Keys before a bad one are already in the save when this returns false, so a caller must answer
// with a code that undoes them, as both handlers here do.
bool storeProgress(Call& call) {
    for (const auto& [key, value] : call.form.values()) {
        // Other fields, such as gift_type, belong to the request itself and are no error.
        if (!isProgressKey(key))
            continue;
        if (!isValidProgress(key, value))
            return false;
        call.save.setText(key, value);
    }
    // The account carries a copy of the title, -1 if none was ever saved.
    call.account.title = call.save.integer("i.chal.title", -1);
    return true;
}

Endpoints challengeEndpoints() {
    return {
        {"reward_challenge",
         rewardChallenge,
         Access::Signed,
         Write::Revised,
         {integerField("skip_type", -1), integerField("gift_type", 0, int(Good::EggPoint)),
          integerField("gift_amount")}},
        {"save_challenge", saveChallenge, Access::Signed, Write::Missable},
    };
}

} // namespace server
