#pragma once

#include "service/Call.h"

namespace server {

/// The device's list of friends. It only narrows the rows down: ranks and rewards follow from the server's own list.
Field accountIdsField();
/// "users" and "remaining_seconds".
Json::Value weeklyRanking(Call& call);
/// Once a week has ended: mails its reward if that is still due, and gives "prev_week_users" until it is confirmed.
Json::Value settleLastWeek(Call& call);
/// Takes the result of last week as seen.
void confirmLastWeek(Call& call);

} // namespace server
