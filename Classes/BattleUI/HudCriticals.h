#pragma once

#include "DataManager/PlayAndRemoveObjectInfo.h"

/// The mark of a critical hit and the flare that goes with it. Unlike the rest of the heads-up layer they are drawn in
/// the run's own layer, where they keep to what was hit.
class HudCriticals {
public:
    HudCriticals();

    void show(engine::Node& runLayer, engine::Point point, bool overlayOnly);

private:
    engine::Ref<PlayAndRemoveObjectInfo> m_marks;
    engine::Ref<PlayAndRemoveObjectInfo> m_flares;
};
