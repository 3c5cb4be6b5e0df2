#pragma once

#include "service/Call.h"

namespace server {

/// Mails a new player the welcome gift, which stands in for that day's daily gift.
void welcome(Call& call);
/// Gives the daily gift at the day's first login. Returns the reply keys that announce it and the event page.
Json::Value greet(Call& call);

} // namespace server
