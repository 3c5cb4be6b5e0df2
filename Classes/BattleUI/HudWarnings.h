#pragma once

#include "BattleUI/BattleUIHost.h"
#include "BattleUI/HudCanvas.h"

/// The signs that tell what is coming: one for a long jump, and up to four for hazards, each of which keeps to its
/// hazard's height while the camera moves.
class HudWarnings {
public:
    explicit HudWarnings(const HudCanvas& canvas);

    void showLongJump(float seconds);
    void hideLongJump() { stopAndHide(m_longJump); }
    bool isLongJumpWarned() const { return m_longJump->isVisible(); }

    /// Dropped when every sign is in use.
    void runWarning(BattleUIHost& run, int slot, float height, float delay, float duration);
    void stopWarning();
    void setWarnLine1Visible(int index);
    int getActiveCount() const;

private:
    static constexpr int kSignCount = 4;

    struct Warning {
        engine::Sprite* sign = nullptr;
        std::array<engine::Sprite*, 2> lines{};
        engine::Ref<engine::Action> animation;
        float height = 0;
        /// Not the same as being visible: a sign blinks.
        bool isActive = false;
    };

    void setWarningInvisible(Warning& warning);
    void warningUpdate(const engine::Node& runLayer);

    ov::OVLayer& m_layer;
    engine::Sprite* m_longJump;
    std::array<Warning, kSignCount> m_warnings;
};
