/*
 * Shows one friend in the ranking. `build` makes the nodes that last as long as the entry, and
 * `resetTab0RowEntry` fills them, so that one entry can be moved to another row. Pictures and the
 * send button depend on the row; they are gathered in `m_replaceable` and made anew at each reset.
 */
#include "Layer/Home/Tab0RowEntry.h"

#include "Base/App/LabelEffects.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Home/RankingRow.h"

namespace {

constexpr float kRankScale = 0.85f;
constexpr int kRankZOrder = 10;
constexpr engine::Color3 kTitleColor{133, 133, 133};
/// The "gift_code" of a friend who may be sent a hammer now.
constexpr int kMaySend = 1;

} // namespace

// Whether the row is the player's own is settled here and not looked at again by a reset.
// Background, colours and gift buttons follow from it, so an own entry must be given the player's
// row and another entry a friend's.
void Tab0RowEntry::build(const ov::Record& row, int rank) {
    m_isOwn = isOwnRow(row);
    const Layout pieces = layout();
    const engine::Color3 color = rowColor(m_isOwn);

    pieces.addSprite("left.0.row.background", {.image = pieces.screen().getStdStringForKey(
                                                   "left.0.row.background.%s", m_isOwn ? "imageMe" : "image")});
    // Beneath the row's other buttons, which must get their touches first.
    m_backgroundButton = pieces.addButton("left.0.row.background", HomeTag::FriendRow, {.z = -1});
    // Unseen, for the sprite above draws the background; this button just takes the touches.
    m_backgroundButton->setOpacity(0);
    m_rank = pieces.addBitmapLabel("left.0.row.rank", "", {.z = kRankZOrder});
    m_rank->setScale(kRankScale);
    m_rank->setColor(color);
    m_photo = pieces.addPhoto("left.0.row.photo");
    m_name = pieces.addLabel("left.0.row.name", "", {Font::Bold, 12, color});
    m_title = pieces.addLabel("left.0.row.givenTitle", "", {Font::Default, 12, kTitleColor}, {.at = getAnchor()});
    m_score = pieces.addBitmapLabel("left.0.row.score", "");
    m_score->setColor(color);

    // Both switches are made and one is hidden: the player who takes gifts sees the button that
    // refuses them, and the other way round.
    if (m_isOwn) {
        const bool takesGifts = row.flag("is_gifting_allowed");
        pieces.addButton("left.0.row.receiveOff", HomeTag::RefuseGifts, {.visible = takesGifts});
        pieces.addButton("left.0.row.receiveOn", HomeTag::AcceptGifts, {.visible = !takesGifts});
    } else {
        m_sendDisabled = pieces.addSprite("left.0.row.sendDisabled");
    }
    resetTab0RowEntry(row, rank);
}

void Tab0RowEntry::resetTab0RowEntry(const ov::Record& row, int rank) {
    const ov::OVLayer& home = layout().screen();
    // `onButton` reads this dictionary from the touched button, so it must change with the row, or
    // a touch would open the card of the friend shown before.
    m_backgroundButton->setUserObject(row.dictionary());
    m_link.moveTo(row);
    // The text is written into the row itself, so whoever gets the row later reads the same rank.
    // A score of 0 gives "-" even at rank 4.
    row.set("ranking", row.integer("score") < 1 ? "-" : std::to_string(rank));
    m_rank->setString(row.text("ranking"));
    squeezeToWidth(m_rank, home.getFloatForKey("left.0.row.rank.maxWidth"), kRankScale);
    m_photo->loadAccountProfilePhoto(row.text("account_id"), row.text("image_url"));
    m_score->setString(std::to_string(row.integer64("score")));
    squeezeToWidth(m_score, home.getFloatForKey("left.0.row.score.maxWidth"));
    showName(row);

    // The list is emptied before the nodes go, so no pointer to a removed node is left when the
    // calls below fill it again.
    for (engine::Node* node : std::exchange(m_replaceable, {}))
        node->removeFromParent();
    showLook(row);
    if (!m_isOwn)
        showActionButton(row);
}

// The title follows the name, and is squeezed into what the name leaves of the line.
void Tab0RowEntry::showName(const ov::Record& row) {
    const ov::OVLayer& home = layout().screen();
    const std::string title = titleOf(row, m_isOwn, "lang.StageSceneHomeLayer.updateTab0.noTitle");
    const float lineWidth = home.getFloatForKey("left.0.row.givenTitle.lineWidth");
    // Without a title the name may take the whole line.
    app::func::setOneLine(m_name, row.text("name"),
                          title.empty() ? lineWidth : home.getFloatForKey("left.0.row.name.maxWidth"));
    const float indent = m_name->getContentSize().width + home.getFloatForKey("left.0.row.givenTitle.paddingLeft");
    m_title->setString(title);
    m_title->setPosition(m_name->getPosition() + engine::Point(indent, 0));
    // With a line of 200, a name 90 wide and a padding of 5, the title starts at 95 and gets 105.
    // A name that fills the line leaves 0, not a negative width.
    squeezeToWidth(m_title, std::max(lineWidth - indent, 0.f));
}

void Tab0RowEntry::showLook(const ov::Record& row) {
    const Layout pieces = layout();
    // The player's look is the one chosen now, a friend's that of the run under "best". A vehicle
    // below 0 gets no picture.
    const PlayerLook look = m_isOwn ? PlayerLook::own() : PlayerLook::of(row.child("best"));
    if (look.vehicle >= 0)
        m_replaceable.push_back(pieces.addSprite(
            "left.0.row.vehicle", {.image = pieces.formatted("left.0.row.vehicle.imageFormatter", look.vehicle)}));
    m_replaceable.push_back(pieces.addSprite(
        "left.0.row.skin", {.image = pieces.formatted("left.0.row.skin.imageFormatter", look.character, look.skin)}));
}

// The button is made even for a friend who refuses gifts, but hidden, and `m_sendDisabled` shows
// in its place. A dormant friend gets the button for a recall instead. As the button belongs to
// `m_replaceable`, `m_sendButton` is good until the next reset.
void Tab0RowEntry::showActionButton(const ov::Record& row) {
    const bool takesGifts = row.flag("is_gifting_allowed");
    const Placement placement{.carries = row.dictionary(), .visible = takesGifts};
    m_sendButton = row.flag("is_dormant") ? layout().addButton("left.0.row.resurrection", HomeTag::Recall, placement)
                                          : layout().addButton("left.0.row.send", HomeTag::SendHammer, placement);
    setSendEnabled(row.integer("gift_code") == kMaySend);
    m_replaceable.push_back(m_sendButton);
    m_sendDisabled->setVisible(!takesGifts);
}
