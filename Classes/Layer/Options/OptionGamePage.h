#pragma once

#include "Layer/Common/Screen.h"
#include "Layer/Options/OptionTag.h"

/// The options' page of device settings. A setting has a button for each of its values, and only the one that leads on
/// from the present value shows. Changes are written out at once.
class OptionGamePage : public ov::OVLayer {
public:
    explicit OptionGamePage(const Layout& screenLayout);

    Screen::Input onButton(OptionTag tag);

private:
    Screen::Input flipSwitch(OptionTag tag);
    Screen::Input stepDifficulty(OptionTag tag);
    void save();
    void refresh();

    ov::OVLabelTTF* m_princeName = nullptr;
    float m_maxPrinceNameWidth = 0;
};
