#pragma once

#include "service/Call.h"

namespace server {

/// Sends one mail for each of {"gold": 500, "hammer": 3}, addressed and worded like the envelope.
void mailGoods(Call& call, const Json::Value& goods, Mail envelope);
/// Sends the caller several things, an egg among them perhaps, as one mail of the given type.
void mailParcel(Call& call, int type, const Json::Value& contents, const std::string& message);
/// The rows of the caller's mailbox.
Json::Value giftRows(Call& call);

} // namespace server
