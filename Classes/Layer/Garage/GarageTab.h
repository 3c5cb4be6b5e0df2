#pragma once

#include "Layer/Common/Screen.h"
#include "Layer/Garage/GarageTag.h"
#include "Layer/Garage/OwnedVehicle.h"

class VehicleLayer;

/// One of the garage's four pages. A tab lives as long as the garage, so replies and alerts may call back into it; its
/// nodes live only from `show` until the next tab is shown.
class GarageTab {
public:
    using Input = Screen::Input;
    using Tag = GarageTag;

    explicit GarageTab(VehicleLayer& garage) : m_garage(garage) {}
    virtual ~GarageTab() = default;

    /// Builds the page anew.
    virtual void show() = 0;
    virtual void leave() {}
    virtual void updateComponents() {}
    virtual Input onButton(Tag tag, engine::MenuItem* item) = 0;

protected:
    /// Replaces the garage's tab content, and gives the layout that fills it.
    Layout openPage();
    Layout page() const;

    /// A vertical list on the page, which can be pulled past its ends. Its first row is half a row below the top of
    /// `rowCount` rows that stand on the viewport's bottom edge.
    ScrollList* addList(Tag tag, const ListShape& shape, float firstColumnX) const;

    VehicleLayer& m_garage;
    engine::Ref<ov::OVLayer> m_content;
};
