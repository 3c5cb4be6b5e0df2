/*
 * Lays out one challenge's card and handles paying to finish it early. The state at opening
 * decides between a skip button and a done mark. A skip runs from the button through a gem check
 * and a yes-or-no question to claimChallengeReward, and the card closes only after the reward has
 * been announced.
 */
#include "Layer/Challenge/ChallengeTipLayer.h"

#include "DataManager/ChallengeManager.h"
#include "DataManager/UserData.h"
#include "Layer/Challenge/ChallengeReward.h"
#include "Layer/Challenge/ChallengeTexts.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"

namespace {

constexpr engine::Color3 kTextColor{51, 123, 186};
constexpr float kMaxTitleWidth = 130;
constexpr float kMaxProgressWidth = 75;
constexpr float kProgressScale = 0.8f;
constexpr float kMaxRewardWidth = 70;

} // namespace

bool ChallengeTipLayer::init(ChallengeEntity* challenge) {
    if (!initWithName("challengeTip"))
        return false;
    // Has to be set before addTexts and addReward, which read it. The reference keeps the
    // challenge alive while the card is open.
    m_challenge = challenge;
    setTouchEnabled(true);

    addButton("close", Tag::Close);
    if (challenge->state == ChallengeState::Open) {
        addButton("skip", Tag::Skip);
        // Drawn one level above the menu, so that the price is not hidden behind its button.
        addLabel("skip", std::to_string(kSkipGems), {Font::Bold, 15, engine::kWhite},
                 {.z = getMenuZOrder() + 1, .at = getPointForKey("skip.labelPosition")});
    } else {
        addSprite("done");
    }
    addTexts();
    addReward();
    return true;
}

void ChallengeTipLayer::addTexts() {
    const ChallengeEntity& challenge = *m_challenge;
    squeezeToWidth(addLabel("title", challengeHeading(challenge, "lang.ChallengeTipLayer.init.title"),
                            {Font::Bold, 15, kTextColor}),
                   kMaxTitleWidth);

    // Joins description, score and tip into one text. A challenge without a tip adds an empty
    // string, so nothing needs checking.
    const std::string description = challengeText(challenge, "description") +
                                    ov::text("lang.ChallengeTipLayer.init.descriptionScore", challenge.score) +
                                    challengeText(challenge, "tip");
    addLabel("description", description, {Font::Bold, 12, kTextColor, engine::HAlign::Left})
        ->setVerticalAlignment(engine::VAlign::Top);

    engine::Node* progress = addBitmapLabel("progress", challengeProgress(challenge));
    progress->setScale(kProgressScale);
    squeezeToWidth(progress, kMaxProgressWidth, kProgressScale);
}

void ChallengeTipLayer::addReward() {
    const GiftType gift = m_challenge->getGiftType();
    // Each gift type has its own position, and a shared offset is added to it, so moving all the
    // pictures takes one key.
    addSprite("reward", {.at = getPointForKey("reward.position[%d]", gift) + getPointForKey("reward.offset"),
                         .image = formatted("reward.imageFormatter", gift)});
    const std::string text = ov::text(ov::KeyPath("lang.giftType[%d]", gift)) +
                             ov::text("lang.ChallengeTipLayer.init.rewardText", m_challenge->getGiftAmount());
    // Long gift names are narrowed to fit, as the title and progress are above.
    squeezeToWidth(addLabel("rewardText", text, {Font::Bold, 14, kTextColor}), kMaxRewardWidth);
}

Screen::Input ChallengeTipLayer::onButton(int tag, engine::MenuItem* /*item*/) {
    switch (static_cast<Tag>(tag)) {
    case Tag::Close: hide(); break;
    case Tag::Skip: offerSkip(); break;
    }
    return Input::Hold;
}

void ChallengeTipLayer::offerSkip() {
    // Exactly 50 gems are enough; with 49 the gem purchase alert opens instead of the question.
    if (UserData::sharedUserData()->gemNumber() >= kSkipGems)
        askYesNo(ov::text("lang.ChallengeTipLayer.onMenuItemTouch.skip", kSkipGems), [this] { skip(); });
    else
        StageSceneBuyAlertLayer::create(CurrencyLayerType::Gem)->show();
}

void ChallengeTipLayer::skip() {
    // Reporting the target itself as the value makes the challenge count as reached: for a target
    // of 300 it passes 300, whatever the progress was. This comes before the claim, which marks
    // the challenge as rewarded.
    ChallengeManager::sharedChallengeManager()->checkChallengeDone(m_challenge, m_challenge->targetValue);
    // The card hides when the reward alert closes, not when the reply arrives. After a failed
    // request this callback does not run.
    claimChallengeReward(m_challenge, m_challenge->skipType, this, "lang.ChallengeTipLayer.onMenuItemTouch",
                         [this] { hide(); });
}
