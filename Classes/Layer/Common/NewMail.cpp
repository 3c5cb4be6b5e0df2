/*
 * Works out when a gift arrived and compares that with the last opening of the mailbox.
 */
#include "Layer/Common/NewMail.h"

#include "Base/Config/Dict.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/UserData.h"

bool isNewMail(const engine::Dictionary* gift) {
    const std::int64_t fetchedAt = engine::parseInt64(ov::OVNetwork::sharedNetwork()->getCachedAt()->text("get_gifts"));
    // The age counts back from the fetch: fetched at 1000 and aged 300, a gift arrived at 700 and
    // is new if the mailbox was last opened before that. A negative age counts as 0.
    const int age = std::max(ov::nodeutil::dict::intForKey(gift, "elapsed_seconds"), 0);
    return UserData::sharedUserData()->getMailboxOpenedAt() < fetchedAt - age;
}

int countNewMail(const engine::Array* gifts) {
    return gifts ? static_cast<int>(std::ranges::count_if(gifts->all<engine::Dictionary>(), isNewMail)) : 0;
}
