#pragma once

#include "Base/UI/OVLayer.h"

namespace ov {

/// The root layer of a scene. It binds "scene.NAME", and shows and plays what that section names: "backgroundColor",
/// "backgroundImage" and "musicIndex".
class OVLayerScene : public OVLayer {
public:
    static constexpr int kBackgroundZOrder = -100;

    bool initWithName(std::string_view name) override;
    void loadConfig() override { bindSection("scene"); }

    virtual void loadBackground();
    virtual void loadMusic();
};

} // namespace ov
