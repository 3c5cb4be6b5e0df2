#pragma once

#include "Layer/Common/ModalScreen.h"

#include <array>

/// The daily sign-in: a calendar of twenty days with those behind the player ticked off, today's reward, and one
/// button. The reward arrives by mail. Only the server's answer closes the dialog, and a failure ends the session.
class SigningLayer : public ModalScreen {
public:
    static constexpr int kDayCount = 20;
    static constexpr int kSignInTag = 0;

    /// What each day brings.
    static const std::array<const char*, kDayCount> txt;

    /// Days count from 1; one outside the calendar is the first.
    static SigningLayer* create(int day) { return engine::createAndInit<SigningLayer>(day); }

    bool init(int day);

    void onMenuItemTouch(engine::MenuItem* item) override;
    void keyBackClicked() override {}

private:
    const char* rewardText() const { return txt[m_day - 1]; }
    void onReply(ov::ResultCode code);

    int m_day = 1;
};
