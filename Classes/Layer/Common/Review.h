#pragma once

#include "Base/Core/Requester.h"

#include <functional>
#include <string_view>

/// Asks the player, with a shared text such as "message.review", to review the game, and remembers that it has. After
/// a yes that the server accepts the review page opens, the reward is in the mail, and `onReviewed` runs.
void askForReview(std::string_view messageKey, ov::Requester owner, std::function<void()> onReviewed);
