#pragma once

#include "Layer/Wardrobe/ShowcaseScreen.h"

#include <vector>

/// The character picker: a card for each playable character, to buy her for gems, choose her or read her story.
/// Closing with a new choice rebuilds all that depends on the hero, down to the home scene's backdrop.
class CharacterLayer : public ShowcaseScreen {
public:
    enum class Tag { Card = 7, Level = 9, Buy, Choose, ChosenMark, Story };

    static CharacterLayer* create() { return engine::createAndInit<CharacterLayer>(); }

    bool init();
    void updateComponents() override;

private:
    /// The parts of a card that come and go.
    struct Controls {
        engine::Node* buy;
        engine::Node* choose;
        engine::Node* chosenMark;
        engine::MenuItem* story;
    };

    void addCard(int character);

    Input onCardButton(int tag, engine::MenuItem* item) override;
    void buy(int character);
    bool hasNewChoice() const override;
    void apply() override;

    int m_chosenCharacter = 0;
    /// By character.
    std::vector<Controls> m_controls;
};
