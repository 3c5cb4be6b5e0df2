#pragma once

#include "Layer/Wardrobe/ShowcaseScreen.h"
#include "Layer/Wardrobe/SkinInfo.h"

#include <vector>

/// The skin wardrobe: a card for every skin of every playable character, the selected character's first. Only hers can
/// be bought and chosen; the others say whose they are.
class SkinLayer : public ShowcaseScreen {
public:
    enum class Tag { Card = 7, SetPicture, SetText, GoldBuy = 11, GemBuy, Choose, Update, ChosenMark };

    static SkinLayer* create() { return engine::createAndInit<SkinLayer>(); }

    bool init();

    using ShowcaseScreen::show;
    /// The first time, a tip opens above it.
    void show(CloseCallback onClose = {}) override;
    void updateComponents() override;

private:
    /// The parts of one of the selected character's cards that come and go.
    struct Controls {
        int skin;
        engine::Node* buy; ///< Null when the skin has no price.
        engine::Node* choose;
        engine::Node* chosenMark;
    };

    /// Returns the place in the strip of the chosen skin's card, or 0.
    int addSkinsWithCharacterIndex(int character, bool isSelected, const std::vector<int>& skins, int startIndex);
    engine::Node* addCard(const Layout& layout, SkinInfo* info);
    void addSets(engine::Node* card, const SkinInfo& info);
    Controls addControls(const Layout& layout, SkinInfo* info);
    void showTip();

    Input onCardButton(int tag, engine::MenuItem* item) override;
    void buy(const SkinInfo& info);
    bool hasNewChoice() const override;
    void apply() override;

    int m_chosenSkin = 0;
    std::vector<Controls> m_controls;
};
