#include "Layer/Home/FlipUserInfoNode.h"

#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Home/RankingRow.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

constexpr float kTurnSeconds = 0.15f;
constexpr float kEdgeOnScaleY = 0.85f;
constexpr engine::Color3 kTextColor{60, 116, 155};
constexpr PlayerLook kLookWithoutRun{.character = 0, .skin = 1, .vehicle = -1};

engine::Action* turnAway() {
    return act::scaleTo(kTurnSeconds, 0, kEdgeOnScaleY);
}

engine::Action* turnToPlayer() {
    return act::scaleTo(kTurnSeconds, 1);
}

void flip(engine::Node* from, engine::Node* to) {
    from->runAction(turnAway());
    to->runAction(act::sequence({act::delay(kTurnSeconds), turnToPlayer()}));
}

} // namespace

FlipUserInfoNode::FlipUserInfoNode(const Layout& homeLayout, HeroPanel* panel)
    : m_layout(homeLayout.in(this)), m_panel(panel) {
    // The card's picture is its one button, so everything else lies above the menu.
    setMenuZOrder(-1);
    OVLayer::initMenu();
    pivotAt(this, panel->getOrigin());
    Node::setScaleX(0);
    Node::setScaleY(kEdgeOnScaleY);

    showBackground(0, 0);
    m_photo = m_layout.addPhoto("userPanel.photo");
    m_name = m_layout.addLabel("userPanel.name", "", {Font::Bold, 14, kTextColor});
    m_layout.addLabel("userPanel.bestScoreIcon", ov::text("lang.StageSceneHomeLayer.init.bestScore"),
                      {Font::Bold, 11, kTextColor});
    m_bestScore = m_layout.addLabel("userPanel.bestScore", "", {Font::Bold, 14, kTextColor});
    m_layout.addLabel("userPanel.levelIcon", "LV.", {Font::Bold, 11, engine::kWhite});
    m_level = m_layout.addLabel("userPanel.level", "", {Font::Bold, 18, engine::kWhite});
}

void FlipUserInfoNode::updateFlipNode(const ov::Record& row) {
    const bool closes = !row || isOwnRow(row) || (m_isShown && row.dictionary() == m_row.dictionary());
    // The panel may still be turning back, and must be left to finish.
    if (closes && !m_isShown)
        return;
    stopAllActions();
    m_panel->stopAllActions();

    if (closes) {
        flip(this, m_panel);
    } else if (m_isShown) {
        runAction(act::sequence({turnAway(), act::call([this, row] { setFlipNodeValue(row); }), turnToPlayer()}));
    } else {
        setFlipNodeValue(row);
        flip(m_panel, this);
    }
    m_isShown = !closes;
}

void FlipUserInfoNode::setFlipNodeValue(const ov::Record& row) {
    if (row.dictionary() == m_row.dictionary())
        return;
    m_row = row;
    const ov::OVLayer& home = m_layout.screen();
    const ov::Record best = row.child("best");
    const PlayerLook look = best ? PlayerLook::of(best) : kLookWithoutRun;

    showBackground(look.character, look.skin);
    m_photo->loadAccountProfilePhoto(row.text("account_id"));
    if (m_vehicle)
        std::exchange(m_vehicle, nullptr)->removeFromParent();
    if (look.vehicle >= 0)
        m_vehicle =
            m_layout.addSprite("userPanel.pet", {.image = m_layout.formatted("userPanel.pet.formatter", look.vehicle)});

    app::func::setOneLine(m_name, row.text("name"), home.getFloatForKey("userPanel.name.maxWidth"));
    m_bestScore->setString(best ? std::to_string(best.integer64("score")) : "00000");
    squeezeToWidth(m_bestScore, home.getFloatForKey("userPanel.bestScore.maxWidth"));
    m_level->setString(best ? std::to_string(best.integer("character_level")) : "-");
}

void FlipUserInfoNode::showBackground(int character, int skin) {
    getMenu()->removeChildByTag(HomeTag::Card);
    m_layout
        .addButton("userPanel.background", HomeTag::Card,
                   {.image = m_layout.formatted("userPanel.background.formatter", character, skin)})
        ->setOnSelectLambda({});
}
