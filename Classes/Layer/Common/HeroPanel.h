#pragma once

#include "Layer/Common/Layout.h"

/// The panel beside the home hub and the shop: the chosen character and vehicle with their levels, and two pages of
/// buttons with their badges. It is built from the "panel" keys of its screen, which hears the buttons.
class HeroPanel : public ov::OVLayer {
public:
    /// A piece's tag is the screen's first panel tag plus its place here.
    enum class Piece {
        Hero,
        LevelPlate,
        Level,
        Vehicle,
        VehicleLevelPlate,
        VehicleLevel,
        BookButton,
        MailButton,
        MailCount,
        MailBadge,
        OptionButton,
        NextButton,
        PreviousButton,
        CharacterButton,
        SkinButton,
        NewSkinBadge,
        VehicleButton,
        BreedingBadge,
    };

    enum class Page { Wardrobe = 0, Mail = 1 };

    HeroPanel(const Layout& screenLayout, engine::Tag firstTag, engine::Point vehicleButtonNudge);

    /// For further pieces, which then turn with the panel.
    const Layout& layout() const { return m_layout; }
    /// The point about which the panel is scaled.
    engine::Point getOrigin() const { return m_origin; }
    Piece pieceOf(int tag) const { return static_cast<Piece>(tag - m_firstTag); }

    void updateCharacter();
    void updateVehicle();
    /// Shows the badge once the egg is ready, and keeps looking while one is breeding.
    void updateBreedingStatus();
    void setPage(Page page);
    void setMailCount(int count);

private:
    int tagOf(Piece piece) const { return m_firstTag + static_cast<int>(piece); }
    void addButtons(engine::Point vehicleButtonNudge);
    void addBadges();
    void updateBadges();

    Layout m_layout;
    int m_firstTag;
    engine::Point m_origin;
    Page m_page = Page::Wardrobe;
    int m_mailCount = 0;
    ov::OVLabelTTF* m_level;
    ov::OVLabelTTF* m_vehicleLevel;
    ov::OVLabelTTF* m_mailCountLabel = nullptr;
    engine::Node* m_breedingBadge = nullptr;
};
