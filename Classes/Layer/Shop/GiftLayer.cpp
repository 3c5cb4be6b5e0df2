/*
 * Shows the friends in a list with reused rows and passes the chosen one to the currency shop
 * underneath. `setRankingArray` filters the ranking and sets up the list, `buildGiftEntry` creates
 * a row's parts, and `resetGiftEntry` fills them for whichever friend the row now stands for. Rows
 * look friends up by index, so `m_friends` must not change while the list is in use.
 */
#include "Layer/Shop/GiftLayer.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Shop/CurrencyLayer.h"

namespace {

constexpr TextStyle kRowStyle{Font::Bold, 12, {51, 123, 186}};
constexpr PoolShape kPool{.limit = 30, .margin = 10};

} // namespace

bool GiftLayer::init() {
    if (!initWithName("gift"))
        return false;
    addButton("close", Tag::Close);
    return true;
}

void GiftLayer::setRankingArray(const RankingManager::Rows& ranking) {
    m_friends = ranking;
    std::erase_if(m_friends,
                  [me = ov::OVAccount::sharedAccount()->getId()](auto& row) { return row->accountId == me; });

    // The rows are counted after the player's own has been erased: a ranking of 12 that includes
    // the player gives 11, and each index stays within `m_friends`.
    ScrollList* list = addList(Tag::List, {.viewport = getRectForKey("users.rect"),
                                           .rowCount = static_cast<int>(m_friends.size()),
                                           .rowHeight = getFloatForKey("users.userYDistance"),
                                           .offset = getPointForKey("users.offset")});
    list->recycle<GiftEntry>(
        kPool, [this](GiftEntry& entry, int row) { buildGiftEntry(entry, row); },
        [this](GiftEntry& entry, int row) { resetGiftEntry(entry, row, "lang.GiftLayer.resetGiftEntry.name"); });
    addShadows(list, Tag::TopShadow, Tag::BottomShadow);
    addScrollBar(list, Tag::ScrollBar);
}

void GiftLayer::buildGiftEntry(GiftEntry& entry, int row) {
    const Layout layout = entry.layout();
    layout.addSprite("user.background");
    entry.photo = layout.addPhoto("user.photo");
    entry.name = layout.addLabel("user.name", "", kRowStyle);
    layout.addLabel("user.message", ov::text("lang.GiftLayer.setRankingArray.message"), kRowStyle);
    entry.choose = layout.addButton("user.choose", Tag::Choose);
    resetGiftEntry(entry, row, "lang.GiftLayer.setRankingArray.name");
}

// Everything that depends on the friend must be replaced here. A button that kept its former user
// would send the gift to somebody other than the name beside it.
void GiftLayer::resetGiftEntry(GiftEntry& entry, int row, std::string_view nameKey) {
    RankingUserData* user = m_friends[row];
    entry.photo->loadAccountProfilePhoto(user->accountId);
    app::func::setOneLine(entry.name, ov::text(nameKey, user->name), getFloatForKey("user.name.maxWidth"));
    entry.choose->setUserObject(user);
}

Screen::Input GiftLayer::onButton(int tag, engine::MenuItem* item) {
    // Null if the covered layer is not the currency shop. The choice is then dropped and the list
    // just closes.
    auto* shop = dynamic_cast<CurrencyLayer*>(getDisabledLayer());
    if (static_cast<Tag>(tag) == Tag::Choose && shop)
        shop->setFriendUserData(item->getUserObject<RankingUserData>());
    hide();
    return Input::Hold;
}
