#pragma once

#include "Base/Network/Record.h"
#include "Layer/Common/PageScreen.h"

/// What the buttons in the friends ranking do. Each opens an alert or sends a request, so the hub's input stays off
/// until that is over.
class FriendActions {
public:
    explicit FriendActions(PageScreen& home) : m_home(home) {}

    /// `button` is the one of the pair on the player's own row that was pressed.
    void setGiftingAllowed(bool isAllowed, engine::MenuItem* button);
    /// Asks, and then sends a hammer or a recall to the friend.
    void offerToSend(bool isRecall, const ov::Record& row);

private:
    void send(bool isRecall, const ov::Record& row);
    void tellFriend(bool isRecall, const ov::Record& row);

    PageScreen& m_home;
};
