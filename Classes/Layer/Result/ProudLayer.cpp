/*
 * Lists the other players of a ranking and lets the player send each of them a boast about their
 * own score. open() creates the dialog, fills it through setRankingArray() and shows it, in that
 * order. The list reuses its entries as it scrolls, so a row and the entry that shows it point at
 * each other through boundRow and the send button's user object. A touch on that button leads from
 * onButton() through confirmBrag() to sendBrag().
 */
#include "Layer/Result/ProudLayer.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/ProfilePhoto.h"

namespace {

constexpr TextStyle kNameStyle{Font::Bold, 10, {51, 123, 186}, {}};
constexpr engine::Color3 kScoreColor{47, 94, 147};
constexpr float kRankScale = 0.8f;

} // namespace

// The nodes of one list entry, kept so that resetProudEntry() can refill them for another row
// without building them anew.
struct ProudLayer::ProudEntry : RowEntry {
    engine::BitmapLabel* rank = nullptr;
    ProfilePhoto* photo = nullptr;
    ov::OVLabelTTF* name = nullptr;
    engine::BitmapLabel* score = nullptr;
    engine::MenuItem* send = nullptr;
    engine::Sprite* sendDisabled = nullptr;
};

bool ProudLayer::init() {
    if (!initWithName("proud"))
        return false;
    addButton("close", Tag::Close);
    addSprite("nobody", {.tag = Tag::Nobody});
    return true;
}

void ProudLayer::open(const RankingManager::Rows& ranking, int ownScore) {
    ProudLayer* list = create();
    list->setRankingArray(ranking, ownScore);
    list->show();
}

void ProudLayer::setRankingArray(const RankingManager::Rows& ranking, int ownScore) {
    m_ownScore = ownScore;
    m_rows = ranking;
    // The player's own row is dropped from this copy, so an index here no longer equals the place
    // in the ranking; resetProudEntry() makes up for it.
    std::erase_if(m_rows, [ownId = ov::OVAccount::sharedAccount()->getId()](const RankingUserData* row) {
        return row->accountId == ownId;
    });

    ScrollList* list = addList(Tag::List, {.viewport = getRectForKey("users.rect"),
                                           .rowCount = static_cast<int>(m_rows.size()),
                                           .rowHeight = getFloatForKey("users.userYDistance"),
                                           .offset = getPointForKey("users.offset")});
    // The first callback builds an entry, the second refills it when it is reused.
    list->recycle<ProudEntry>(
        {.limit = 30, .margin = 10}, [this](ProudEntry& entry, int index) { buildProudEntry(entry, index); },
        [this](ProudEntry& entry, int index) { resetProudEntry(entry, index); });
    addShadows(list, Tag::TopShadow, Tag::BottomShadow);
    addScrollBar(list, Tag::ScrollBar);
    list->scrollToTop();
    getChildByTag(Tag::ScrollBar)->setVisible(!m_rows.empty());
    getChildByTag(Tag::Nobody)->setVisible(m_rows.empty());
}

Screen::Input ProudLayer::onButton(int tag, engine::MenuItem* item) {
    switch (static_cast<Tag>(tag)) {
    case Tag::Close: hide(); return Input::Hold;
    case Tag::Brag: confirmBrag(item->getUserObject<RankingUserData>()); return Input::Hold;
    default: return Input::Resume;
    }
}

void ProudLayer::buildProudEntry(ProudEntry& entry, int index) {
    const Layout layout = entry.layout();
    layout.addSprite("user.background");
    entry.rank = layout.addBitmapLabel("user.rank", "");
    entry.rank->setScale(kRankScale);
    entry.photo = layout.addPhoto("user.photo");
    entry.name = layout.addLabel("user.name", "", kNameStyle);
    entry.score = layout.addBitmapLabel("user.score", "");
    entry.score->setColor(kScoreColor);
    entry.send = layout.addButton("user.send", Tag::Brag);
    entry.sendDisabled = layout.addSprite("user.sendDisabled");
    // Fills the new entry the same way as a reused one, so the data is set in one place.
    resetProudEntry(entry, index);
}

void ProudLayer::resetProudEntry(ProudEntry& entry, int index) {
    RankingUserData* row = m_rows[index];
    // The old row must be released before the new one is bound. Otherwise it would still lead to
    // this entry, and if both are the same row, the link just made would be lost.
    if (auto* previous = entry.send->getUserObject<RankingUserData>())
        previous->boundRow = nullptr;
    row->boundRow = &entry;

    const bool isBelowPlayer = row->score <= m_ownScore;
    // Ranks count from 1, and rows below the player move down one more for the row taken out. With
    // scores 900, 700 (the player) and 500, the row of 900 has index 0 and rank 1, and that of 500
    // has index 1 and rank 3. This relies on a ranking sorted from the highest score down. A score
    // of 0 gets a dash.
    entry.rank->setString(row->score == 0 ? "-" : std::to_string(index + (isBelowPlayer ? 2 : 1)));
    entry.photo->loadAccountProfilePhoto(row->accountId);
    app::func::setOneLine(entry.name, row->name, getFloatForKey("user.name.maxWidth"));
    entry.score->setString(std::to_string(row->score));
    entry.send->setUserObject(row);
    // The entry may come from a row whose button sendBrag() had disabled.
    entry.send->setEnabled(true);
    entry.send->setVisible(row->isGiftingAllowed);
    entry.sendDisabled->setVisible(!row->isGiftingAllowed);
}

// Both the question and the message sent are made here, so the player confirms the very text that
// goes out.
std::string ProudLayer::message() const {
    return ov::text(ov::KeyPath("lang.ProudLayer.onMenuItemTouch.send[%d]", m_messageVariant),
                    ov::OVAccount::sharedAccount()->getName(), m_ownScore);
}

void ProudLayer::confirmBrag(RankingUserData* friendRow) {
    const std::string question = ov::text("lang.ProudLayer.onMenuItemTouch.sendConfirm1") + message() +
                                 ov::text("lang.ProudLayer.onMenuItemTouch.sendConfirm2");
    // The row is captured as a bare pointer, so it must outlive the question.
    askYesNo(
        question, [this, friendRow] { sendBrag(*friendRow); },
        [this] {
            const int variants = ov::config().countForKey("lang.ProudLayer.onMenuItemTouch.send");
            // Answering No moves on to the next wording for the next attempt: with 3 variants, 0,
            // 1 and 2 are followed by 0 again. The lower limit of 1 prevents a division by zero
            // when none is configured.
            m_messageVariant = (m_messageVariant + 1) % std::max(variants, 1);
        });
}

void ProudLayer::sendBrag(RankingUserData& friendRow) {
    if (ChallengeManager::sharedChallengeManager()->setChallengeValue(ChallengeEvent::BragSent))
        ov::OVNetwork::sharedNetwork()->saveChallenges();
    // Null if no entry shows the row at present, or if it is bound to an entry of another type;
    // then there is no button to disable.
    if (auto* entry = dynamic_cast<ProudEntry*>(friendRow.boundRow.get()))
        entry->send->setEnabled(false);
    // Kept in the row as well as on the button, so that the entry which shows this row next has
    // the disabled picture instead of the button.
    friendRow.isGiftingAllowed = false;

    showSpinner();
    ov::OVAccount::sharedAccount()->sendMessage(
        friendRow.accountId, message(), ov::OVAccountSendMessageType::Gift, this, [](bool isSent) {
            hideSpinner();
            showAlert(ov::text(isSent ? "lang.ProudLayer.onMenuItemTouch.sendSuccess"
                                      : "lang.ProudLayer.onMenuItemTouch.sendFail"));
        });
}
