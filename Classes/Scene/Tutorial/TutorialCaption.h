#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

/// The tutorial's voice: one line on a bar that stretches to fit it, and a blinking arrow that points at the heads-up
/// layer. It covers the window and stands still while the camera moves.
class TutorialCaption : public engine::Node {
public:
    static TutorialCaption* create() { return engine::create<TutorialCaption>(); }
    TutorialCaption();

    void setTutorialString(std::string_view text);

    /// With its tip at the point; it points up at an angle of 0.
    void showArrow(engine::Point tip, float angle);
    void hideArrow() { m_arrow->setVisible(false); }

private:
    engine::Sprite* addPicture(std::string_view file, engine::Point anchor);

    engine::Sprite* m_bar;
    engine::Sprite* m_leftCap;
    engine::Sprite* m_rightCap;
    engine::Sprite* m_arrow;
    engine::Label* m_label;
};
