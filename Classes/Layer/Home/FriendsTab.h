#pragma once

#include "Base/Network/Record.h"
#include "Layer/Home/HomePane.h"

/// The hub's first tab: this week's ranking among friends. Building it also refills RankingManager, from which a run
/// learns whom it can overtake.
class FriendsTab {
public:
    FriendsTab(PageScreen& home, HomePane& pane) : m_home(home), m_pane(pane) {}

    void update(bool reload);

    /// How long the week still lasts, in its largest whole unit.
    static std::string resetTimeText(int seconds);

private:
    void show(const std::vector<ov::Record>& rows);

    PageScreen& m_home;
    HomePane& m_pane;
};
