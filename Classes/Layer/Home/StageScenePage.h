#pragma once

#include "Base/UI/OVLayerModal.h"
#include "Layer/Common/FightArea.h"
#include "Layer/Common/HeroPanel.h"
#include "Layer/Common/PageScreen.h"

/// What the home hub and the shop have in common, so that only their left halves differ: the dimmed backdrop, the hero
/// panel with the dialogs that it opens, the fight button, and a short deafness after touch comes back, which keeps a
/// double tap on a dialog's button from landing on the page beneath.
class StageScenePage : public PageScreen {
public:
    void loadConfig() override { bindSection(kStageLayers); }
    void setTouchEnabled(bool enabled) override;
    bool isBusy() const override;
    void setIsCooltime(bool isCooltime) { m_isCooltime = isCooltime; }

    virtual void updateCharacter() { m_panel->updateCharacter(); }
    void updateVehicle() { m_panel->updateVehicle(); }
    void updateBreedingStatus() { m_panel->updateBreedingStatus(); }
    void setPanelMenuIndex(int page) { m_panel->setPage(HeroPanel::Page{page}); }
    void updateHammerStatus() { m_fightArea->updateHammers(); }
    void updateHammerButton() { m_fightArea->updateDifficulty(); }
    /// With `reload` the server is asked, and new mail turns the panel to its page.
    void updateMailMessageNumber(bool reload);

protected:
    struct Frame {
        engine::Tag firstPanelTag;
        engine::Point vehicleButtonNudge;
        FightArea::Tags fightTags;
    };

    /// Builds all of the above and starts its clocks. Call it after `initWithName`.
    void addFrame(const Frame& frame);
    HeroPanel& panel() const { return *m_panel; }

    /// Acts on a button of the panel; `onButton` passes on the tags that it does not know.
    Input onPanelButton(int tag);
    /// Starts a run, or offers hammers when there is none.
    void fight();
    /// Runs after a dialog in which the player may have spent, received or chosen something.
    virtual void onPlayerChanged() = 0;
    /// Runs after the offer of hammers, whether it was taken or not.
    virtual void onHammersOffered() { onPlayerChanged(); }

private:
    /// After the dialog closes, `refresh` runs and then `onPlayerChanged`.
    void open(ov::OVLayerModal* dialog, std::function<void()> refresh);
    void openOptions();

    HeroPanel* m_panel = nullptr;
    std::optional<FightArea> m_fightArea;
    bool m_isCooltime = false;
};
