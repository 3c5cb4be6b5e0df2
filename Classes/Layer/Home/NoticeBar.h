#pragma once

#include "Base/UI/OVLabelTTF.h"
#include "Base/UI/OVLayer.h"

/// The hub's banner for the notice of the day. It fetches the notices once, and shows one that is new for ten seconds.
class NoticeBar {
public:
    explicit NoticeBar(ov::OVLayer& home);

    void updateNotice();
    void showNotice();
    void hideNotice();

private:
    ov::OVLayer& m_home;
    engine::Sprite* m_banner;
    ov::OVLabelTTF* m_label;
};
