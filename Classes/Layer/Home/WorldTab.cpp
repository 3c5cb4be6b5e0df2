#include "Layer/Home/WorldTab.h"

#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Common/OutsideText.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Home/RankingRow.h"

#include <limits>

using engine::Point;
using ov::ResultCode;

namespace {

constexpr int kMedalCount = 3;
/// The global rows begin with a mark of their position, which moves the rest to the right.
constexpr Point kMarkShift{40, 0};

/// A longer number is smaller and starts further left, so that it stays in its column.
struct MarkStyle {
    int highestRank;
    float fontSize;
    float shiftX;
};

constexpr MarkStyle kMarkStyles[] = {
    {9, 20, -5},       {99, 20, -10},      {999, 16, -14},       {9'999, 16, -18},
    {99'999, 14, -20}, {999'999, 12, -22}, {9'999'999, 10, -21}, {std::numeric_limits<int>::max(), 10, -24},
};

void addMark(const Layout& pieces, const ov::Record& row, int index) {
    if (index < kMedalCount) {
        pieces.addSprite("left.1.row.skin",
                         {.image = fmt::format("home-layer-left-1-row-background-num{}.png", index)});
        return;
    }
    const int rank = row.integer("rank");
    const MarkStyle& style = *std::ranges::lower_bound(kMarkStyles, rank, {}, &MarkStyle::highestRank);
    pieces.addLabel("left.1.row.rank", std::to_string(rank), {Font::Bold, style.fontSize, rowColor(row.flag("is_me"))},
                    {.at = pieces.positionOf("left.1.row.skin") + Point(style.shiftX, 0)});
}

/// The heading, and below it the rank and the score.
void addTexts(const Layout& pieces, const ov::Record& row, std::string_view heading, Point shift) {
    const engine::Color3 color = rowColor(row.flag("is_me"));
    const float lineWidth = pieces.screen().getFloatForKey("left.1.row.title.lineWidth") - shift.x;
    auto* title = pieces.addLabel("left.1.row.title", "", {Font::Bold, 12, color},
                                  {.at = pieces.positionOf("left.1.row.title") + shift});
    app::func::setOneLine(title, heading, lineWidth);

    auto* rank = pieces.addLabel("left.1.row.rank",
                                 ov::text("lang.StageSceneHomeLayer.updateTab1.rankFormatter", row.integer("rank")),
                                 {Font::Bold, 14, color}, {.at = pieces.positionOf("left.1.row.rank") + shift});
    const float indent = rank->getContentSize().width + pieces.screen().getFloatForKey("left.1.row.score.paddingLeft");
    auto* score = pieces.addLabel(
        "left.1.row.score", ov::text("lang.StageSceneHomeLayer.updateTab1.scoreFormatter", row.integer("best_score")),
        {Font::Bold, 14, color}, {.at = rank->getPosition() + Point(indent, 0)});
    squeezeToWidth(score, lineWidth - indent);
}

void buildGlobalRow(const Layout& pieces, const ov::Record& row, int index) {
    addMark(pieces, row, index);
    ProfilePhoto* photo = pieces.addPhoto("left.1.row.skin", {.at = pieces.positionOf("left.1.row.skin") + kMarkShift});
    if (!photo->loadAccountProfilePhoto(row.text("account_id"))) {
        const PlayerLook look = PlayerLook::of(row);
        photo->showPicture(pieces.formatted("left.1.row.skin.imageFormatter", look.character, look.skin));
    }
    addTexts(pieces, row, titleOf(row, row.flag("is_me"), "lang.StageSceneHomeLayer.updateTab1.noTitle"), kMarkShift);
}

void buildSchoolRow(const Layout& pieces, const ov::Record& row, int /*index*/) {
    pieces.addPhoto("left.1.row.skin")->loadAccountProfilePhoto(row.text("user_id"), row.text("avatar"));
    addTexts(pieces, row, fmt::format("{}({})", shortName(row.text("nickname")), row.text("school")), {});
}

std::string_view failureKey(ResultCode code) {
    switch (code) {
    case ResultCode::Failed: return "message.disconnect";
    case ResultCode::LoginRequired: return "message.loginRequired";
    default: return "message.unknownError";
    }
}

} // namespace

void WorldTab::updateGlobal(bool reload) {
    isSchoolRankShown = false;
    const auto onReply = [this, refresh = m_pane.beginRefresh(reload)](ResultCode code, engine::Array* ranks) {
        if (!m_pane.endRefresh(refresh))
            return;
        if (code == ResultCode::Ok && ranks)
            show(ranks, buildGlobalRow);
        else if (code == ResultCode::Refused)
            m_pane.showUnderConstruction();
        else
            alertAndReturnToStart(failureKey(code));
    };
    ov::OVNetwork::sharedNetwork()->getGlobalBestScore(&m_home, onReply, reload);
}

void WorldTab::updateSchool(bool reload) {
    isSchoolRankShown = true;
    const auto onReply = [this, refresh = m_pane.beginRefresh(reload)](engine::Array* ranks) {
        if (m_pane.endRefresh(refresh))
            show(ranks, buildSchoolRow);
    };
    ov::OVNetwork::sharedNetwork()->getSchoolRank(&m_home, onReply, reload);
}

void WorldTab::show(const engine::Array* ranks, RowBuilder buildRow) {
    const std::vector<ov::Record> rows = ov::Record::rowsOf(ranks);
    ScrollList* list = m_pane.addList(static_cast<int>(rows.size()));
    for (int index = 0; const ov::Record& row : rows) {
        const bool isOwn = row.flag("is_me");
        const Layout pieces = list->row(index);
        pieces.addSprite("left.1.row.background",
                         {.image = m_home.getStdStringForKey("left.1.row.background.%s", isOwn ? "imageMe" : "image")});
        buildRow(pieces, row, index);
        if (isOwn)
            list->centerRow(index);
        ++index;
    }
}
