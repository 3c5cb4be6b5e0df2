#pragma once

#include "BattleUI/HudCanvas.h"

/// The distance, the gold and the score along the top of the window, with the milestone that the distance sets off
/// and the count of the vehicle's protections, which keeps to the side of the score as that grows.
class HudCounters {
public:
    explicit HudCounters(const HudCanvas& canvas);
    void reset();

    void setDistance(int metres);
    void setGold(int gold);
    void setScore(int score);
    void addScore(int points) { setScore(m_score + points); }
    engine::Point getScorePosition() const { return m_scoreLabel->getPosition(); }

    void showProtections(int maximum);
    void setProtections(int value);
    void hideProtections();
    /// What the count started from; nothing while it is not shown.
    std::optional<int> getMaxProtections() const { return m_maxProtections; }

private:
    void showMilestone(int metres);
    void updateScoreRelatedPositions();

    const ov::OVLayer& m_section;
    engine::BitmapLabel* m_distanceLabel;
    engine::BitmapLabel* m_milestoneLabel;
    engine::Sprite* m_speedUp;
    engine::BitmapLabel* m_goldLabel;
    engine::BitmapLabel* m_scoreLabel;
    engine::Sprite* m_scoreIcon;
    engine::Sprite* m_protectionIcon;
    ov::OVLabelTTF* m_protectionLabel;
    int m_score = 0;
    std::optional<int> m_maxProtections;
};
