/*
 * Gives the tabs their page: openPage swaps in a fresh content layer, and page and addList then
 * fill that layer, so openPage must come first.
 */
#include "Layer/Garage/GarageTab.h"

#include "Layer/Garage/VehicleLayer.h"

Layout GarageTab::openPage() {
    m_content = m_garage.replaceTabContent();
    return page();
}

Layout GarageTab::page() const {
    return m_garage.in(m_content);
}

ScrollList* GarageTab::addList(Tag tag, const ListShape& shape, float firstColumnX) const {
    auto* list = engine::create<ScrollList>(m_garage, shape);
    list->setScrollFreedom(ov::OVLayerScrollFreedom::Free);
    // Rounded up: 7 cells in 3 columns need 3 lines. With rows 40 high, the first row's centre is
    // then 100 above the viewport's bottom.
    const int lines = (shape.rowCount + shape.columns - 1) / shape.columns;
    list->setOrigin({firstColumnX, shape.viewport.minY() + (float(lines) - 0.5f) * shape.rowHeight});
    m_content->addChild(list, 0, tag);
    m_content->linkTouch(list);
    return list;
}
