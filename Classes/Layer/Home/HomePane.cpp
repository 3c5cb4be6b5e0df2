/*
 * Builds the hub's left pane from nodes that hang on the page and are found again by tag, and
 * switches them between three tabs. `switchTo` shows a tab's pieces and locks the bar; a refresh
 * then runs from `beginRefresh` to `endRefresh` and, if that returns true, on to `addList`.
 * `m_refreshCount` tells the newest refresh from those it has overtaken. `m_isLocked` lasts from a
 * switch until `addList` or `showUnderConstruction`, so the answer to a switch has to end in one
 * of these or the bar stays locked.
 */
#include "Layer/Home/HomePane.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/Boxes.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

using Tab = HomePane::Tab;

constexpr engine::Color3 kTextColor{30, 112, 181};
constexpr engine::Point kSchoolButtonShift{80, 0};
constexpr float kWaitStepSeconds = 0.1f;
constexpr float kWaitStepDegrees = 45;

// In the order of `Tab`, because an index here is also the value of the tab and the index of its
// position in the config: 1 is the box of `Tab::World`, placed at `left.tab.position[1]`.
constexpr std::array kTabBoxes = {HomeTag::FriendsTab, HomeTag::WorldTab, HomeTag::ChallengesTab};

// What is not listed here, such as the invite button and the scroll bar, stays as it is when the
// tab changes.
constexpr std::pair<HomeTag, Tab> kTabPieces[] = {
    {HomeTag::FriendsTop, Tab::Friends},
    {HomeTag::FriendsBottom, Tab::Friends},
    {HomeTag::FriendsRefresh, Tab::Friends},
    {HomeTag::ResetTime, Tab::Friends},
    {HomeTag::WorldTop, Tab::World},
    {HomeTag::WorldRefresh, Tab::World},
    {HomeTag::SchoolRank, Tab::World},
    {HomeTag::ChallengesTop, Tab::Challenges},
    {HomeTag::ChallengeBonus, Tab::Challenges},
    {HomeTag::ChallengeScore, Tab::Challenges},
};

} // namespace

HomePane::HomePane(PageScreen& home) : m_home(home) {
    home.addSprite("left.background");
    addTabBar();
    addTabPieces();

    const TextStyle style{Font::Default, 12, kTextColor};
    // The turn takes no time, so the picture jumps by 45 degrees after each 0.1 seconds: eight
    // jumps, about 0.8 seconds, for a full circle.
    home.addSprite("left.wait.spinner", {.tag = HomeTag::WaitPicture})
        ->runAction(
            act::repeatForever(act::sequence({act::delay(kWaitStepSeconds), act::rotateBy(0, kWaitStepDegrees)})));
    home.addLabel("left.wait.text", ov::text("lang.StageSceneHomeLayer.init.waitText"), style,
                  {.tag = HomeTag::WaitText});
    home.addLabel("left.underConstruction", ov::text("lang.StageSceneHomeLayer.init.underConstruction"), style,
                  {.tag = HomeTag::UnderConstruction});
    home.addSprite("left.scrollBar", {.tag = HomeTag::ScrollBar});
    home.addButton("inviteFriends", HomeTag::Invite);
}

// The tabs are drawn in each tab's top picture; these boxes only take the touches.
void HomePane::addTabBar() {
    const engine::Size size = m_home.getSizeForKey("left.tab.size");
    for (int index = 0; index < std::ssize(kTabBoxes); ++index) {
        engine::MenuItem* box =
            ov::nodeutil::getBoxMenuItemSprite(size.width, size.height, engine::kWhite, 0, "", engine::kWhite, 12,
                                               [this](engine::MenuItem* item) { m_home.onMenuItemTouch(item); });
        box->setPosition(m_home.getPointForKey("left.tab.position[%d]", index));
        m_home.getMenu()->addChild(box, 0, kTabBoxes[index]);
    }
}

void HomePane::addTabPieces() {
    m_home.addSprite("left.0.top", {.tag = HomeTag::FriendsTop});
    m_home.addSprite("left.0.bottom", {.tag = HomeTag::FriendsBottom});
    m_home.addButton("left.0.refresh", HomeTag::FriendsRefresh);
    m_resetTime = m_home.addLabel("left.0.resetTimer", "", {Font::Bold, 10, kTextColor}, {.tag = HomeTag::ResetTime});

    m_home.addSprite("left.1.top", {.tag = HomeTag::WorldTop});
    m_home.addButton("left.1.refresh", HomeTag::WorldRefresh);
    // Its place comes from the config key of the invite button, which the constructor adds later.
    // Moving that key moves both buttons, 80 apart.
    m_home.addButton("schoolRank", HomeTag::SchoolRank,
                     {.at = m_home.positionOf("inviteFriends") + kSchoolButtonShift,
                      .image = "home-layer-school-rank.png",
                      .pressedImage = "home-layer-school-rank-sel.png"});

    m_home.addSprite("left.2.top", {.tag = HomeTag::ChallengesTop});
    // The score lies on this button, so it must not shrink under a finger.
    m_home.addButton("left.2.bottom", HomeTag::ChallengeBonus)->setOnSelectLambda({});
    // One above the menu, or the bonus button, which lies in the menu, would be drawn over the
    // score.
    m_challengeScore = m_home.addLabel("left.2.totalScore", "", {Font::Bold, 13, kTextColor},
                                       {.tag = HomeTag::ChallengeScore, .z = m_home.getMenuZOrder() + 1});
}

// Counting up here makes the answer of the tab left behind outdated. A reload does not lock the
// bar, so a switch can overtake it: with refresh 4 under way the count becomes 5, and `endRefresh`
// refuses 4. The old list stays until `beginRefresh` takes it away.
bool HomePane::switchTo(Tab tab) {
    if (tab == m_tab || m_isLocked)
        return false;
    m_tab = tab;
    m_isLocked = true;
    ++m_refreshCount;
    for (int index = 0; index < std::ssize(kTabBoxes); ++index)
        setVisible(kTabBoxes[index], Tab{index} != tab);
    for (const auto& [piece, owner] : kTabPieces)
        setVisible(piece, owner == tab);
    setVisible(HomeTag::UnderConstruction, false);
    return true;
}

HomePane::Refresh HomePane::beginRefresh(bool reload) {
    if (reload)
        showSpinner();
    setWaiting(true);
    setVisible(HomeTag::UnderConstruction, false);
    m_home.removeChildByTag(HomeTag::List);
    // The bar outlives the list that it was given to, so it goes back to its starting place for
    // the next one.
    m_home.getChildByTag(HomeTag::ScrollBar)->setPosition(m_home.positionOf("left.scrollBar"));
    return {++m_refreshCount, reload};
}

// The spinner goes before the serial is checked, since an overtaken reload has put one up as well.
// The waiting text stays in that case, because the newer refresh is still waiting.
bool HomePane::endRefresh(Refresh refresh) {
    if (refresh.isReload)
        hideSpinner();
    if (refresh.serial != m_refreshCount)
        return false;
    setWaiting(false);
    return true;
}

ScrollList* HomePane::addList(int rowCount) {
    m_isLocked = false;
    setWaiting(false);
    ScrollList* list = m_home.addList(HomeTag::List, {.viewport = m_home.getRectForKey("left.body.rect"),
                                                      .rowCount = rowCount,
                                                      .rowHeight = m_home.getFloatForKey("left.body.rowYDistance"),
                                                      .offset = m_home.getPointForKey("left.body.offset"),
                                                      .padding = m_home.getFloatForKey("left.body.paddingHeight")});
    list->setScrollBar(m_home.getChildByTag(HomeTag::ScrollBar));
    return list;
}

void HomePane::resetRowsPosition(Tab tab, float y) const {
    if (ScrollList* list = getList(); list && tab == m_tab)
        list->scrollTo(y);
}

// Leaves the waiting picture and text alone; `endRefresh` has to have hidden them.
void HomePane::showUnderConstruction() {
    m_isLocked = false;
    setVisible(HomeTag::UnderConstruction, true);
}

// Sprites and labels are children of the page, buttons of its menu. The page is searched first, so
// a tag must not stand for one piece in each, and it must exist in one of them.
void HomePane::setVisible(engine::Tag tag, bool visible) {
    engine::Node* piece = m_home.getChildByTag(tag);
    (piece ? piece : m_home.getMenu()->getChildByTag(tag))->setVisible(visible);
}

void HomePane::setWaiting(bool isWaiting) {
    setVisible(HomeTag::WaitPicture, isWaiting);
    setVisible(HomeTag::WaitText, isWaiting);
}
