#pragma once

#include "Base/UI/OVLayer.h"

/// A row of equally spaced cards that scrolls sideways within a viewport, with a shadow on each side that hides more.
class CardStrip : public ov::OVLayer {
public:
    struct Shape {
        engine::Rect viewport;
        int cardCount = 0;
        engine::Point firstCard;
        float interval = 0;
        /// Room before the first card and after the last.
        float padding = 0;
    };

    CardStrip(const Shape& shape, engine::Node* leftShadow, engine::Node* rightShadow);

    /// In the strip's coordinates.
    engine::Point centerOf(int card) const;
    /// Without animation, and no further than the strip's ends.
    void centerCard(int card);

private:
    /// The strip's x when its end shows. At its start it is 0.
    float endX() const;

    Shape m_shape;
};
