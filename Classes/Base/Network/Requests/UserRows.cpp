/*
 * Joins the server's ranking rows with the people the platform knows, by account id, and lists the
 * friends' ids for a request.
 */
#include "Base/Network/Requests/UserRows.h"

#include "Base/Account/OVAccount.h"
#include "Base/Network/Record.h"
#include "engine/core/StringMap.h"

#include <fmt/ranges.h>

namespace ov {
namespace {

struct Person {
    std::string name;
    std::string imageUrl;
    bool isMessageBlocked;
};

} // namespace

std::string joinAccountIds(const engine::Array* friends) {
    std::vector<std::string> ids;
    // No friends give an empty string, a single friend an id without a comma.
    for (const Record& person : Record::rowsOf(friends))
        ids.push_back(person.text("user_id"));
    return fmt::format("{}", fmt::join(ids, ","));
}

engine::Array* mergeUserRows(const engine::Array* rows, const engine::Array* friends) {
    const OVAccount& account = *OVAccount::sharedAccount();
    engine::StringMap<Person> people;
    // The player goes in first, and emplace keeps the first entry for an id, so a friend list that
    // also holds the player changes nothing.
    people.emplace(account.getId(), Person{account.getName(), account.getImageUrl(), account.getIsMessageBlocked()});
    for (const Record& person : Record::rowsOf(friends))
        people.emplace(person.text("user_id"), Person{person.text("nickname"), person.text("profile_image_url"),
                                                      person.flag("message_blocked")});

    auto* merged = engine::Array::create();
    for (const Record& row : Record::rowsOf(rows)) {
        const auto found = people.find(row.text("account_id"));
        if (found == people.end())
            continue;
        const auto& [id, person] = *found;
        row.set("user_id", id);
        row.set("name", person.name);
        row.set("image_url", person.imageUrl);
        // Zeros replace whatever the server sent under these three keys; without the block the row
        // keeps the server's values.
        if (person.isMessageBlocked)
            for (const char* key : {"is_gifting_allowed", "gift_code", "is_dormant"})
                row.set(key, 0);
        merged->add(row.dictionary());
    }
    return merged;
}

} // namespace ov
