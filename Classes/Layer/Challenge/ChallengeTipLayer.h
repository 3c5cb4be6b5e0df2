#pragma once

#include "DataManager/Challenges/ChallengeEntity.h"
#include "Layer/Common/ModalScreen.h"

/// The card of one running challenge: what it asks for, how far the player is and what it brings. One that is still
/// open can be completed on the spot for gems.
class ChallengeTipLayer : public ModalScreen {
public:
    enum class Tag { Close = 1, Skip };

    static constexpr int kSkipGems = 50;

    static ChallengeTipLayer* create(ChallengeEntity* challenge) {
        return engine::createAndInit<ChallengeTipLayer>(challenge);
    }
    bool init(ChallengeEntity* challenge);

private:
    Input onButton(int tag, engine::MenuItem* item) override;
    void addTexts();
    void addReward();
    void offerSkip();
    void skip();

    engine::Ref<ChallengeEntity> m_challenge;
};
