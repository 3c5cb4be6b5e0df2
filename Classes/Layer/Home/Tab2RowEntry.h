#pragma once

#include "DataManager/Challenges/ChallengeEntity.h"
#include "Layer/Common/RowEntry.h"

/// One row of the challenges tab. A running challenge has buttons for its reward and its details, a rewarded one for
/// its title. They carry the challenge that the row shows.
class Tab2RowEntry : public RowEntry {
public:
    void build(ChallengeEntity* challenge);
    /// Shows another challenge of the same state.
    void resetTab2RowEntry(ChallengeEntity* challenge);
    /// Follows the title that the player wears.
    void updateTitleButtons();

private:
    void addButtons(ChallengeEntity* challenge);

    engine::Ref<ChallengeEntity> m_challenge;
    ov::OVLabelTTF* m_name = nullptr;
    ov::OVLabelTTF* m_description = nullptr;
    engine::BitmapLabel* m_progress = nullptr;
    engine::MenuItem* m_wearButton = nullptr;
    engine::MenuItem* m_removeButton = nullptr;
};
