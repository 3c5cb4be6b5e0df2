#pragma once

#include "Base/Core/Requester.h"

#include <functional>
#include <string_view>

/// What comes of a reply that asks for a new login.
enum class ReviewLogin { Ignored, Demanded };

/// Asks the player, with a shared text such as "message.review", to review the game, and remembers that it has. After
/// a yes that the server accepts the review page opens, the reward is in the mail, and `onReviewed` runs. Without
/// a connection the text is that of the same key with "Fail" at its end.
void askForReview(std::string_view messageKey, ov::Requester owner, std::function<void()> onReviewed,
                  ReviewLogin login = ReviewLogin::Ignored);
