#pragma once

#include "BattleUI/BattleUITypes.h"
#include "BattleUI/HudCanvas.h"
#include "BattleUI/PopUpPool.h"
#include "engine/particles/ParticleSystem.h"

/// The numbers and words that jump up where something happened, and fade half a second later.
class HudPopUps {
public:
    explicit HudPopUps(const HudCanvas& canvas);
    /// Also stops the sparkles that are on their way, so that they deliver nothing.
    void reset();

    /// Sparkles fly from the pop-up to the counter and call `onArrival` there. No multiplier, no second label.
    void showScore(engine::Point point, int score, std::optional<int> multiplier, engine::Point counter,
                   std::function<void()> onArrival);
    void showGold(engine::Point point, int gold);
    void showPresent(engine::Point point, PresentType type, int amount);
    void showHomerun(int metres);
    void showMiss();
    void showProtections(engine::Point point, int left, int maximum);
    void hideProtections();

private:
    using LabelPool = PopUpPool<engine::BitmapLabel*>;

    struct ScoreSpot {
        engine::BitmapLabel* score;
        engine::BitmapLabel* multiplier;
        engine::ParticleSystem* sparkles;
    };

    /// A picture with a number to its right.
    struct Amount {
        engine::Sprite* picture;
        engine::BitmapLabel* label;
    };

    LabelPool makeLabelPool(std::string element, int size) const;
    ScoreSpot makeScoreSpot() const;
    Amount makeAmount(std::string_view element) const;
    Amount makeGoldSpot() const;

    const HudCanvas& m_canvas;
    /// Further emitters are copied from this one, so that a growing pool reads no file.
    engine::Ref<engine::ParticleSystem> m_sparkleModel;
    PopUpPool<ScoreSpot> m_scoreSpots;
    PopUpPool<Amount> m_goldSpots;
    Amount m_goldPresent;
    Amount m_gemPresent;
    LabelPool m_homeruns;
    LabelPool m_misses;
    LabelPool m_protections;
};
