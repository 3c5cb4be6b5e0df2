#pragma once

#include "Layer/Common/ModalScreen.h"
#include "Layer/Options/OptionTag.h"

class OptionAccountPage;
class OptionGamePage;

/// The options dialog. It owns the tabs and the player's id; each of its two pages acts on its own buttons.
class OptionLayer : public ModalScreen {
public:
    using Tag = OptionTag;

    static OptionLayer* create() { return engine::createAndInit<OptionLayer>(); }

    bool init();
    /// Also switches the page that shows.
    void setTouchEnabled(bool enabled) override;
    /// Clicks after the action, so that switching sound on is heard and switching it off is not.
    void onMenuItemTouch(engine::MenuItem* item) override;

private:
    enum class Page { Game, Account };

    Input onButton(int tag, engine::MenuItem* item) override;
    void showPage(Page page);

    Page m_page = Page::Game;
    OptionGamePage* m_gamePage = nullptr;
    OptionAccountPage* m_accountPage = nullptr;
};
