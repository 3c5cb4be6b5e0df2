#pragma once

#include "Layer/Common/Screen.h"
#include "Layer/Result/RunResult.h"
#include "engine/render/ProgressBar.h"

/// The vehicle's corner of the result dialog: its picture, its level, and a bar that fills with the run's experience,
/// starting over when the vehicle gains a level.
class VehicleExpPanel {
public:
    /// Of its nodes among the dialog's children.
    enum class Tag { Level = 4, LevelUp, Bar };

    VehicleExpPanel(const ov::OVLayer& section, const Layout& layout, const VehicleProgress& vehicle);
    VehicleExpPanel(const VehicleExpPanel&) = delete;

    /// Jumps to the end of the fill, and of a level-up, that are still playing.
    void skip();

private:
    void playLevelUp(const VehicleProgress& vehicle, float startPercent);
    void showLevel(int level);
    void levelUp();
    void levelUpEnd();

    engine::BitmapLabel* m_levelLabel;
    engine::ProgressBar* m_bar;
    engine::Sprite* m_levelUpMark = nullptr;
    int m_newLevel;
    /// Where the bar ends.
    float m_finalPercent = 100;
};

/// The endless pulse of a mark that announces good news.
void pulse(engine::Node* mark);
