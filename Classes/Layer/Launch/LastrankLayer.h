#pragma once

#include "Base/Network/Record.h"
#include "Layer/Common/ModalScreen.h"

struct LastrankEntry;

/// Last week's ranking among the friends, shown once when a new week has begun. It tells a player in the top three that
/// a prize waits in the mailbox, and lets the player brag to each friend once.
class LastrankLayer : public ModalScreen {
public:
    enum class Tag { Close = 1, Send, List = 4, TopShadow, BottomShadow, ScrollBar };

    /// The rows are in the order of their ranks.
    static LastrankLayer* create(engine::Array* rows) { return engine::createAndInit<LastrankLayer>(rows); }

    /// "gem" or "gold", for a rank from 1 to 3 among so many players.
    static std::string_view prizeOf(int rank, int playerCount);

    bool init(engine::Array* rows);
    void onEnterTransitionDidFinish() override;

private:
    void loadBackground() override;
    void updateLastrank();
    void buildLastrankEntry(LastrankEntry& entry, int index);
    void resetLastrankEntry(LastrankEntry& entry, int index);

    Input onButton(int tag, engine::MenuItem* item) override;
    void brag(const ov::Record& row, engine::MenuItem* button);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int ownRank() const { return m_ownRow + 1; }
    int ownScore() const;

    std::vector<ov::Record> m_rows;
    int m_ownRow = RowRecycler::kNoRow;
};
