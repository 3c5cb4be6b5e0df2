#pragma once

#include "Layer/Common/Screen.h"

/// A screen that fills the window inside a scene, where another page may take its place.
class PageScreen : public ov::OVLayer, public Screen {
public:
    PageScreen() : Screen(static_cast<OVLayer&>(*this)) {}

    /// Puts the other page where this one is, and leaves.
    void replaceWith(ov::OVLayer* page) {
        getParent()->addChild(page, getZOrder());
        removeFromParent();
    }
};
