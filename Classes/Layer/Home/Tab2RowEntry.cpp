#include "Layer/Home/Tab2RowEntry.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"
#include "Layer/Challenge/ChallengeTexts.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Home/HomeTag.h"

namespace {

constexpr float kMaxNameWidth = 106;
constexpr float kDescriptionWidth = 190;
constexpr float kOneLineHeight = 15;
constexpr float kMaxProgressWidth = 66;
constexpr float kProgressScale = 0.65f;

struct StateLook {
    std::string_view background;
    engine::Color3 color;
};

/// By ChallengeState.
constexpr StateLook kStateLooks[] = {
    {"left.2.row.background.imageIng", {51, 123, 186}},
    {"left.2.row.background.imageDone", {118, 31, 26}},
    {"left.2.row.background.imageRewarded", {97, 97, 97}},
};

} // namespace

void Tab2RowEntry::build(ChallengeEntity* challenge) {
    const Layout pieces = layout();
    const StateLook& look = kStateLooks[static_cast<int>(challenge->state)];
    pieces.addSprite("left.2.row.background",
                     {.at = getAnchor(), .image = pieces.screen().getStdStringForKey(look.background)});
    m_name = pieces.addLabel("left.2.row.name", "", {Font::Bold, 13, look.color});
    m_description = pieces.addLabel("left.2.row.description", "", {Font::Bold, 10, look.color});
    m_description->setDimensions({kDescriptionWidth, 0});
    m_description->setHorizontalAlignment(engine::HAlign::Left);
    m_progress = pieces.addBitmapLabel("left.2.row.progress", "");
    m_progress->setScale(kProgressScale);
    addButtons(challenge);
    resetTab2RowEntry(challenge);
}

void Tab2RowEntry::addButtons(ChallengeEntity* challenge) {
    const Layout pieces = layout();
    if (challenge->state == ChallengeState::Rewarded) {
        const ov::OVLayer& home = pieces.screen();
        m_wearButton = pieces.addButton("left.2.row.title", HomeTag::WearTitle,
                                        {.image = home.getStdStringForKey("left.2.row.title.imageUse")});
        m_removeButton = pieces.addButton("left.2.row.title", HomeTag::RemoveTitle,
                                          {.image = home.getStdStringForKey("left.2.row.title.imageNotUse")});
        return;
    }
    const GiftType gift = challenge->getGiftType();
    engine::MenuItem* reward =
        pieces.addButton("left.2.row.reward", HomeTag::CollectReward,
                         {.image = pieces.formatted("left.2.row.reward.formatter", gift),
                          .pressedImage = pieces.formatted("left.2.row.reward.formatter-sel", gift),
                          .carries = challenge});
    reward->setDisabledImage(engine::Sprite::create(pieces.formatted("left.2.row.reward.formatter-dis", gift)));
    reward->setEnabled(challenge->state == ChallengeState::Done);
    pieces.addButton("left.2.row.info", HomeTag::ChallengeDetails, {.carries = challenge});
}

void Tab2RowEntry::resetTab2RowEntry(ChallengeEntity* challenge) {
    m_challenge = challenge;
    m_name->setString(challengeHeading(*challenge, "lang.StageSceneHomeLayer.resetChallengeEntryContents.title"));
    squeezeToWidth(m_name, kMaxNameWidth);
    m_description->setString(ov::text("lang.StageSceneHomeLayer.resetChallengeEntryContents.descriptionAndScore",
                                      challengeText(*challenge, "description"), challenge->score));
    const float lift = m_description->getContentSize().height > kOneLineHeight ? 1 : 0;
    m_name->setPosition(layout().positionOf("left.2.row.name") + engine::Point(0, 2 * lift));
    m_description->setPosition(layout().positionOf("left.2.row.description") + engine::Point(0, lift));
    m_progress->setString(challengeProgress(*challenge));
    squeezeToWidth(m_progress, kMaxProgressWidth, kProgressScale);
    updateTitleButtons();
}

void Tab2RowEntry::updateTitleButtons() {
    if (!m_wearButton)
        return;
    const bool isWorn = m_challenge->titleIndex == UserData::sharedUserData()->getChallengeTitleIndex();
    m_wearButton->setUserObject(m_challenge);
    m_wearButton->setVisible(m_challenge->hasTitle() && !isWorn);
    m_removeButton->setVisible(m_challenge->hasTitle() && isWorn);
}
