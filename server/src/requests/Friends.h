#pragma once

#include "service/Call.h"

#include <vector>

namespace server {

/// The rivals, and the other players of this server; of very many, those seen last.
std::vector<Account> friendsOf(Call& call);
bool isDormant(const Call& call, const Account& account);

/// Whom the caller may send a hammer, or a recall if they are dormant, at this moment.
class GiftCooldowns {
public:
    explicit GiftCooldowns(Call& call);

    bool allows(const Account& receiver) const;

private:
    const Call& m_call;
    std::map<std::string, std::int64_t> m_hammers;
    std::map<std::string, std::int64_t> m_recalls;
};

} // namespace server
