#pragma once

#include "Layer/Common/Screen.h"
#include "Layer/Options/OptionTag.h"

/// The options' scrolling page about the account: help, gift codes and logging out, above the player's best and total
/// statistics. Its positions are configured as they show when the page is at its top.
class OptionAccountPage : public ScrollList {
public:
    explicit OptionAccountPage(const Layout& screenLayout);

    Screen::Input onButton(OptionTag tag);

private:
    static void addStatistics(const Layout& layout, std::string_view block, engine::Point top, bool isTotal);

    void logOut();
    void leave();
};
