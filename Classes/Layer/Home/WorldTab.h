#pragma once

#include "Base/Network/Record.h"
#include "Layer/Home/HomePane.h"

/// The hub's second tab: the best scores of all players or, at the press of a button, the platform's ranking of the
/// schools. Both lists are short, so they are built whole.
class WorldTab {
public:
    /// Which of the two was asked for last.
    static inline bool isSchoolRankShown = false;

    WorldTab(PageScreen& home, HomePane& pane) : m_home(home), m_pane(pane) {}

    void updateGlobal(bool reload);
    void updateSchool(bool reload);
    void reload() { isSchoolRankShown ? updateSchool(true) : updateGlobal(true); }

private:
    using RowBuilder = void (*)(const Layout& pieces, const ov::Record& row, int index);

    void show(const engine::Array* ranks, RowBuilder buildRow);

    PageScreen& m_home;
    HomePane& m_pane;
};
