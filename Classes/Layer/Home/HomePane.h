#pragma once

#include "Layer/Common/PageScreen.h"
#include "Layer/Home/HomeTag.h"

/// The frame of the hub's left pane: the tab bar, the pieces that belong to one tab, and the place of the one list that
/// shows. The tabs fill that list; the pane sees to it that only the latest refresh gets to do so.
class HomePane {
public:
    enum class Tab { None = -1, Friends, World, Challenges };

    /// Names one refresh of the list.
    struct Refresh {
        int serial = 0;
        bool isReload = false;
    };

    static constexpr int kPoolLimit = 40;
    static constexpr int kPoolMargin = 9;

    explicit HomePane(PageScreen& home);

    Tab getTab() const { return m_tab; }
    /// Shows the tab's pieces and locks the tab bar until its list is there. False when the tab shows already or the
    /// bar is locked.
    bool switchTo(Tab tab);

    /// Takes the list away and shows that a new one is coming; a reload also shows the spinner.
    Refresh beginRefresh(bool reload);
    /// For the answer. False when another refresh has begun meanwhile, so that this one is to be dropped.
    bool endRefresh(Refresh refresh);

    /// An empty list, at its top. Like `showUnderConstruction`, it unlocks the tab bar.
    ScrollList* addList(int rowCount);
    void showUnderConstruction();
    ScrollList* getList() const { return m_home.getChildByTag<ScrollList>(HomeTag::List); }
    /// Puts that tab's list at `y`, if it is the one that shows, and binds its pool to the rows there.
    void resetRowsPosition(Tab tab, float y) const;

    void setResetTime(std::string_view text) { m_resetTime->setString(text); }
    void setChallengeScore(std::string_view text) { m_challengeScore->setString(text); }

private:
    void addTabBar();
    void addTabPieces();
    void setVisible(engine::Tag tag, bool visible);
    void setWaiting(bool isWaiting);

    PageScreen& m_home;
    Tab m_tab = Tab::None;
    bool m_isLocked = false;
    int m_refreshCount = 0;
    ov::OVLabelTTF* m_resetTime = nullptr;
    ov::OVLabelTTF* m_challengeScore = nullptr;
};
