#pragma once

#include "Base/UI/OVLabelTTF.h"
#include "Base/UI/OVLayer.h"

/// A black band across the window with a caption that fades in and out. It starts hidden.
class StageSceneTitleLayer : public ov::OVLayer {
public:
    static StageSceneTitleLayer* create() { return engine::createAndInit<StageSceneTitleLayer>(); }
    bool init();
    void loadConfig() override;

    void setString(std::string_view text) { m_caption->setString(text); }
    /// Without a text, the last one shows again.
    void show(std::optional<std::string_view> text = {});
    void hide();

private:
    ov::OVLabelTTF* m_caption = nullptr;
};
