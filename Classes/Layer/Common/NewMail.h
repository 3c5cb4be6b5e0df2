#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

/// Whether a gift of the list that OVNetwork::getGifts fetched arrived after the mailbox was last opened.
bool isNewMail(const engine::Dictionary* gift);

/// How many of that list did; 0 for no list.
int countNewMail(const engine::Array* gifts);
