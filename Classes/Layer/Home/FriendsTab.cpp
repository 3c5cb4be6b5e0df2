#include "Layer/Home/FriendsTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/RankingManager.h"
#include "Layer/Home/RankingRow.h"
#include "Layer/Home/Tab0RowEntry.h"
#include "Layer/Home/WorldTab.h"

namespace {

constexpr std::pair<int, std::string_view> kResetTimeUnits[] = {
    {86400, "lang.StageSceneHomeLayer.updateTab0.remainingDays"},
    {3600, "lang.StageSceneHomeLayer.updateTab0.remainingHours"},
    {60, "lang.StageSceneHomeLayer.updateTab0.remainingMinutes"},
};

/// Gives the player's own row.
int refillRanking(const std::vector<ov::Record>& rows) {
    RankingManager& ranking = *RankingManager::sharedRankingManager();
    ranking.resetRankingArray();
    int ownRow = RowRecycler::kNoRow;
    for (int index = 0; const ov::Record& row : rows) {
        ranking.addRanking(row.integer("score"), row.text("name"), row.text("account_id"),
                           row.flag("is_gifting_allowed"));
        if (isOwnRow(row)) {
            ownRow = index;
            ranking.setIndexOfMe(index);
            ranking.setRecord(row.integer("score"));
        }
        ++index;
    }
    return ownRow;
}

} // namespace

void FriendsTab::update(bool reload) {
    WorldTab::isSchoolRankShown = false;
    const auto onReply = [this, refresh = m_pane.beginRefresh(reload)](int remainingSeconds, engine::Array* users) {
        if (!m_pane.endRefresh(refresh))
            return;
        const std::vector<ov::Record> rows = ov::Record::rowsOf(users);
        if (rows.empty() || remainingSeconds < 0)
            return alertAndReturnToStart("message.disconnect");
        m_pane.setResetTime(resetTimeText(remainingSeconds));
        show(rows);
    };
    ov::OVNetwork::sharedNetwork()->getUsers(&m_home, onReply, reload);
}

std::string FriendsTab::resetTimeText(int seconds) {
    for (const auto& [unitSeconds, key] : kResetTimeUnits)
        if (seconds >= unitSeconds)
            return ov::text(key, seconds / unitSeconds);
    return ov::text("lang.StageSceneHomeLayer.updateTab0.remainingSeconds", seconds);
}

void FriendsTab::show(const std::vector<ov::Record>& rows) {
    const int ownRow = refillRanking(rows);
    ScrollList* list = m_pane.addList(static_cast<int>(rows.size()));
    list->recycle<Tab0RowEntry>(
        {.limit = HomePane::kPoolLimit, .margin = HomePane::kPoolMargin, .ownRow = ownRow},
        [&](Tab0RowEntry& entry, int row) { entry.build(rows[row], row + 1); },
        [rows](Tab0RowEntry& entry, int row) { entry.resetTab0RowEntry(rows[row], row + 1); });
    if (ownRow != RowRecycler::kNoRow)
        list->centerRow(ownRow);
}
