#pragma once

#include "Layer/Common/SceneScreen.h"

/// Rolls the credit pages upwards, and returns to the home scene at their end, on a tap or on the back key. The pages
/// are headings and names in turn, then a run of thanks, then a closing picture.
class CreditScene : public SceneScreen {
public:
    static CreditScene* create() { return engine::createAndInit<CreditScene>(); }

    /// The room above a page, when the thanks are the pages from `thanksBegin` to `thanksEnd`.
    static float gapAbove(int page, int thanksBegin, int thanksEnd);

    bool init();

    void update(float dt) override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override {}
    void keyBackClicked() override;

private:
    void addPages();
    void finish();

    ov::OVLayer* m_roll = nullptr;
    engine::Point m_touchStart;
};
