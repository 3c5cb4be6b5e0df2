#pragma once

#include "Base/UI/OVLabelTTF.h"
#include "Base/UI/OVLayer.h"

/// A ticker for the notice of the day: the text crosses a banner from right to left, once.
class NoticeLayer : public ov::OVLayer {
public:
    static NoticeLayer* sharedNotice();
    bool init();

    /// Starts over with the notice that waits, if there is one.
    void scrollText();
    void show();
    /// Hiding a ticker that shows marks its notice as shown.
    void hide();

    /// The home hub fetches the notices, and the ticker has no buttons.
    void updateNotice() {}
    void onMenuItemTouch(engine::MenuItem* /*item*/) {}

    void onEnter() override;
    void update(float dt) override;

private:
    engine::Sprite* m_banner = nullptr;
    ov::OVLabelTTF* m_label = nullptr;
    float m_leftBound = 0;
    float m_rightBound = 0;
};
