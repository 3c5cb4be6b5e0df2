/*
 * Shows two cards trading places in the ranking. init checks the indexes, lays out both cards at
 * their old places and keeps the input closed. After a short wait showChange slides the cards, the
 * end of the winner's slide calls swapRanks, and that rewrites the ranks, lights the shine and
 * finally brings the buttons. Each stage starts the next, so the input opens only if the whole
 * chain runs.
 */
#include "Layer/Result/StageSceneRankingChangeLayer.h"

#include "Base/App/LabelEffects.h"
#include "Base/UI/Boxes.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Result/ProudLayer.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

constexpr engine::Color3 kLoserColor{47, 94, 147};
constexpr engine::Color3 kWinnerColor{102, 24, 19};
constexpr engine::Color3 kWinnerRankColor{255, 138, 0};
constexpr int kBackdropZOrder = -2;
constexpr float kNumberScale = 1.3f;
constexpr float kNameFontSize = 14;

constexpr float kWaitSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;
constexpr float kShineTurnSeconds = 4;

} // namespace

bool StageSceneRankingChangeLayer::init(const RankingManager::Rows& ranking, int winnerIndex, int loserIndex,
                                        bool unranked) {
    // Both indexes are checked before anything reads the ranking through them; an empty ranking
    // fails here too.
    const auto isRanked = [&](int index) { return index >= 0 && index < std::ssize(ranking); };
    if (!isRanked(winnerIndex) || !isRanked(loserIndex) || !initWithName("rankingChange"))
        return false;
    m_ranking = ranking;
    m_loserIndex = loserIndex;
    m_winnerScore = ranking[winnerIndex]->score;

    m_loser = addCard("ranking.loser", *ranking[loserIndex], kLoserColor, 1);
    // Indexes count from 0 and ranks from 1, so index 3 reads "4".
    m_loser.rank->setString(std::to_string(loserIndex + 1));

    m_winner = addCard("ranking.winner", *ranking[winnerIndex], kWinnerColor, 2);
    // An unranked winner shows a dash, yet its index must still be valid, because the card and the
    // score are read from that row.
    m_winner.rank->setString(unranked ? "-" : std::to_string(winnerIndex + 1));
    m_winner.rank->setColor(kWinnerRankColor);
    // Where the winner will stand, but beneath both cards, which it would otherwise wash out.
    m_shine = at(getPointForKey("ranking.winner.positionTo"))
                  .addSprite("ranking.shine", {.z = kBackdropZOrder, .visible = false});
    m_shine->setScale(getFloatForKey("ranking.shine.scale"));

    addButton("ok", Tag::Ok);
    addButton("proud", Tag::Brag);
    getMenu()->setVisible(false);
    setInputEnabled(false);
    runAfter(kWaitSeconds, [this] { showChange(); });
    return true;
}

void StageSceneRankingChangeLayer::loadBackgroundShadow() {
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, getFloatForKey("background.opacity")), kBackdropZOrder);
}

Screen::Input StageSceneRankingChangeLayer::onButton(int tag, engine::MenuItem* /*item*/) {
    if (static_cast<Tag>(tag) == Tag::Brag)
        ProudLayer::open(m_ranking, m_winnerScore);
    else
        hide();
    return Input::Hold;
}

// The side is the key prefix that gives a card its own place and background. Everything on the
// card uses the shared "ranking.user" keys, so both cards look alike inside. The rank is left
// blank for the caller to fill in through the returned Card.
StageSceneRankingChangeLayer::Card StageSceneRankingChangeLayer::addCard(std::string_view side,
                                                                         const RankingUserData& user,
                                                                         engine::Color3 textColor, int zOrder) {
    engine::Node* node = add(side, engine::Node::create(), {.z = zOrder});
    node->addChild(engine::Sprite::create(getCStringForKey("%s.background", side)));

    const Layout card = on(node);
    card.addPhoto("ranking.user.photo")->loadAccountProfilePhoto(user.accountId);
    app::func::setOneLine(card.addLabel("ranking.user.name", "", {Font::Bold, kNameFontSize, textColor, {}}), user.name,
                          getFloatForKey("ranking.user.name.maxWidth"));
    engine::BitmapLabel* rank = card.addBitmapLabel("ranking.user.rank", "");
    for (engine::BitmapLabel* number : {rank, card.addBitmapLabel("ranking.user.score", std::to_string(user.score))}) {
        number->setColor(textColor);
        number->setScale(kNumberScale);
    }
    return {node, rank};
}

void StageSceneRankingChangeLayer::showChange() {
    m_loser.node->runAction(act::moveTo(kSlideSeconds, getPointForKey("ranking.loser.positionTo")));
    // Both slides last equally long, so it is enough to hang the swap on one of them.
    m_winner.node->runAction(act::sequence(
        {act::moveTo(kSlideSeconds, getPointForKey("ranking.winner.positionTo")), act::call([this] { swapRanks(); })}));
}

// The winner takes the loser's old rank and the loser drops by one. With a loser index of 3 they
// read "4" and "5", however far below the winner started.
void StageSceneRankingChangeLayer::swapRanks() {
    m_winner.rank->setString(std::to_string(m_loserIndex + 1));
    m_loser.rank->setString(std::to_string(m_loserIndex + 2));
    m_shine->setVisible(true);
    // Made transparent first so that the fade has something to do; fade and turning then run side
    // by side.
    m_shine->setOpacity(0);
    m_shine->runAction(act::fadeIn(0.5f));
    m_shine->runAction(act::repeatForever(act::rotateBy(kShineTurnSeconds, 360)));
    runAfter(kAdmireSeconds, [this] {
        setInputEnabled(true);
        getMenu()->setVisible(true);
    });
}
