#include "Layer/Launch/LastrankLayer.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Base/Core/OVBool.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/ProfilePhoto.h"

struct LastrankEntry : RowEntry {
    engine::BitmapLabel* rank;
    ProfilePhoto* photo;
    ov::OVLabelTTF* name;
    engine::BitmapLabel* score;
    engine::MenuItem* send;
    engine::Sprite* sendNo;
};

namespace {

constexpr std::string_view kScoreKey = "prev_week_score";
constexpr std::string_view kCanSendKey = "canSend";
constexpr int kPrizeRanks = 3;
constexpr int kPoolLimit = 40;
constexpr int kPoolMargin = 9;
constexpr float kNameFontSize = 12;

struct RowLook {
    const char* background;
    engine::Color3 rank;
    engine::Color3 name;
    engine::Color3 score;
};

constexpr RowLook kOwnLook{"imageForMe", {255, 138, 0}, {118, 31, 26}, {102, 24, 19}};
constexpr RowLook kFriendLook{"image", {60, 153, 210}, {51, 123, 186}, {47, 94, 147}};

/// The more players there are, the better the prizes: league 0 gives gems to all three winners, 2 to the first alone.
int leagueOf(int playerCount) {
    return playerCount >= 20 ? 0 : playerCount >= 10 ? 1 : 2;
}

} // namespace

std::string_view LastrankLayer::prizeOf(int rank, int playerCount) {
    return rank <= kPrizeRanks - leagueOf(playerCount) ? "gem" : "gold";
}

bool LastrankLayer::init(engine::Array* rows) {
    m_rows = ov::Record::rowsOf(rows);
    const std::string ownId = ov::OVAccount::sharedAccount()->getId();
    for (int index = 0; index < rowCount(); ++index)
        if (m_rows[index].text("account_id") == ownId)
            m_ownRow = index;

    if (!initWithName("lastrank"))
        return false;
    addButton("close", Tag::Close);
    setInputEnabled(false);
    return true;
}

void LastrankLayer::loadBackground() {
    addSprite("background", {.z = -1, .image = formatted("background.imageFormatter", leagueOf(rowCount()))});
}

void LastrankLayer::onEnterTransitionDidFinish() {
    ModalScreen::onEnterTransitionDidFinish();
    updateLastrank();
    setInputEnabled(true);
    if (ownRank() <= kPrizeRanks && ownScore() > 0)
        showIconAlert(prizeOf(ownRank(), rowCount()),
                      ov::text("lang.LastrankLayer.onEnterTransitionDidFinish.message", ownRank()));
}

int LastrankLayer::ownScore() const {
    return m_ownRow == RowRecycler::kNoRow ? 0 : m_rows[m_ownRow].integer(kScoreKey);
}

void LastrankLayer::updateLastrank() {
    ScrollList* list = addList(Tag::List, {.viewport = getRectForKey("users.rect"),
                                           .rowCount = rowCount(),
                                           .rowHeight = getFloatForKey("users.userYDistance"),
                                           .offset = getPointForKey("users.offset")});
    list->recycle<LastrankEntry>(
        {.limit = kPoolLimit, .margin = kPoolMargin, .ownRow = m_ownRow},
        [this](LastrankEntry& entry, int index) { buildLastrankEntry(entry, index); },
        [this](LastrankEntry& entry, int index) { resetLastrankEntry(entry, index); });
    addShadows(list, Tag::TopShadow, Tag::BottomShadow);
    addScrollBar(list, Tag::ScrollBar);
    if (m_ownRow != RowRecycler::kNoRow)
        list->centerRow(m_ownRow);
}

void LastrankLayer::buildLastrankEntry(LastrankEntry& entry, int index) {
    const RowLook& look = index == m_ownRow ? kOwnLook : kFriendLook;
    const Layout layout = entry.layout();
    layout.addSprite("user.background", {.image = getCStringForKey("user.background.%s", look.background)});
    entry.rank = layout.addBitmapLabel("user.rank", "");
    entry.rank->setColor(look.rank);
    entry.photo = layout.addPhoto("user.photo");
    entry.name = layout.addLabel("user.name", "", {Font::Bold, kNameFontSize, look.name});
    entry.score = layout.addBitmapLabel("user.score", "");
    entry.score->setColor(look.score);
    entry.send = layout.addButton("user.send", Tag::Send);
    entry.sendNo = layout.addSprite("user.sendNo");
    resetLastrankEntry(entry, index);
}

void LastrankLayer::resetLastrankEntry(LastrankEntry& entry, int index) {
    const ov::Record& row = m_rows[index];
    const bool isOwn = index == m_ownRow;
    const int score = row.integer(kScoreKey);
    entry.rank->setString(score < 1 ? "-" : std::to_string(index + 1));
    entry.photo->loadAccountProfilePhoto(row.text("account_id"), row.text("image_url"));
    app::func::setOneLine(entry.name, row.text("name"), getSizeForKey("user.name.size").width);
    entry.score->setString(std::to_string(score));

    entry.send->setUserObject(row.dictionary());
    entry.send->setEnabled(!isOwn && ov::isYes(row.dictionary()->get<engine::Object>(kCanSendKey)));
    entry.send->setVisible(isOwn || row.flag("is_gifting_allowed"));
    entry.sendNo->setVisible(!entry.send->isVisible());
}

Screen::Input LastrankLayer::onButton(int tag, engine::MenuItem* item) {
    switch (static_cast<Tag>(tag)) {
    case Tag::Close: hide(); return Input::Hold;
    case Tag::Send:
        askYesNo(ov::text("lang.LastrankLayer.onMenuItemTouch.sendConfirm", ownScore(), ownRank()),
                 [this, row = ov::Record(item->getUserObject<engine::Dictionary>()), item] { brag(row, item); });
        return Input::Hold;
    default: return Input::Resume;
    }
}

void LastrankLayer::brag(const ov::Record& row, engine::MenuItem* button) {
    if (ChallengeManager::sharedChallengeManager()->setChallengeValue(ChallengeEvent::BragSent))
        ov::OVNetwork::sharedNetwork()->saveChallenges();
    // A list that was still gliding may have given the button to another row meanwhile.
    if (button->getUserObject() == row.dictionary())
        button->setEnabled(false);
    row.setObject(kCanSendKey, ov::OVBool::false_());

    showSpinner();
    ov::OVAccount::sharedAccount()->sendMessage(
        row.text("account_id"), ov::text("lang.LastrankLayer.onMenuItemTouch.send", ownScore(), ownRank()),
        ov::OVAccountSendMessageType::Gift, this, [](bool sent) {
            hideSpinner();
            showAlert(ov::text(sent ? "lang.LastrankLayer.onMenuItemTouch.sendSuccess"
                                    : "lang.LastrankLayer.onMenuItemTouch.sendFail"));
        });
}
