/*
 * Creates and keeps the prince and two princesses, whose teams follow the player's in a cycle of
 * three. build fills the slots; when the player's team changes, resetPrincesses moves the princess
 * who still fits and creates the other.
 */
#include "OVClasses/Units/StoryCast.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/OVLabelTTF.h"
#include "DataManager/UserData.h"

namespace {

// The values serve as slots in m_members and, for the princesses, as steps from the player's team.
enum Role { kPrince, kPrincessA, kPrincessB };

constexpr int kPrincessTeams = 3;
constexpr float kNameFontSize = 16;
constexpr engine::Point kNamePosition{0, 103};
constexpr float kNameOutlineWidth = 1.5f;
constexpr engine::Color3 kNameOutlineColor{59, 35, 64};

// Wraps around: one step after Third (2) is First (0). Fourth (5) gives First and Second for steps
// 1 and 2.
Team teamAfter(Team team, int steps) {
    return static_cast<Team>((static_cast<int>(team) + steps) % kPrincessTeams);
}

OurBoss* createMember(Team team) {
    OurBoss* member = OurBoss::create();
    member->setTeamInfo(false, team, ObjectType::Hero, 0);
    member->setUnitType(UnitType::StoryCharacter);
    // Finds the template by team and index, so setTeamInfo must come first.
    member->setStatAndAttacks(false);
    member->createSomeSpriteBatchNode(member->getImagePrefix());
    member->createSomeSpriteWithSpriteBatchNodeWithoutAnimation(member->getImagePrefix());
    member->createAnimations(member->getKeyPrefix(), true);
    return member;
}

OurBoss* createPrince() {
    OurBoss* prince = createMember(Team::Prince);
    auto* label = ov::OVLabelTTF::createWithStroke(UserData::sharedUserData()->getPrinceName(), ov::boldFont(),
                                                   kNameFontSize, kNameOutlineWidth, kNameOutlineColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kNamePosition);
    // setPrinceName finds the label again by this tag.
    prince->addChild(label, 0, StoryCast::kNameLabelTag);
    return prince;
}

} // namespace

// Without `rebuild`, princesses already present stay even if their teams no longer follow the
// player's.
void StoryCast::build(Team playerTeam, bool rebuild) {
    for (const Role role : {kPrince, kPrincessA, kPrincessB})
        if (rebuild || !m_members[role])
            m_members[role] = role == kPrince ? createPrince() : createMember(teamAfter(playerTeam, role));
}

void StoryCast::resetPrincesses(Team playerTeam) {
    engine::Ref<OurBoss>& a = m_members[kPrincessA];
    engine::Ref<OurBoss>& b = m_members[kPrincessB];
    if (!a || !b)
        return;
    // Say the player was First, with Second in A and Third in B. On becoming Second, Third moves
    // to A and a new First fills B. On becoming Third, Second moves to B and a new First fills A.
    // Any other team changes nothing.
    if (playerTeam == a->getTeam()) {
        a = b;
        b = createMember(teamAfter(a->getTeam(), 1));
    } else if (playerTeam == b->getTeam()) {
        b = a;
        a = createMember(teamAfter(b->getTeam(), 2));
    }
}

void StoryCast::setPrinceName(std::string_view name) {
    if (const OurBoss* prince = m_members[kPrince])
        if (auto* label = prince->getChildByTag<engine::Label>(kNameLabelTag))
            label->setString(name);
}
