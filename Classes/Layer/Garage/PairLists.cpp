/*
 * Builds two columns of buttons from one vector of vehicles and keeps them in step with the two
 * picks. Each button carries its vehicle's slot, so a press or a refresh can tell which vehicle a
 * row stands for without a row number. A pick is stored in its column, then the large picture of
 * that side is replaced and the rows of both columns are refreshed, because a pick on one side
 * also blocks the vehicle on the other. Locking bypasses the picks and disables every row.
 */
#include "Layer/Garage/PairLists.h"

#include "Layer/Common/Fitting.h"
#include "Layer/Garage/GarageTag.h"
#include "Layer/Garage/VehicleStatTexts.h"

#include <utility>

using ov::KeyPath;

namespace {

constexpr int kDetailZOrder = 10;
// Above the details, so that the breeding cover and the list's shadows lie over a row's texts and
// pictures.
constexpr int kCoverZOrder = 100;
constexpr TextStyle kNameStyle{Font::Bold, 11, engine::kWhite, {}};
constexpr TextStyle kLevelStyle{Font::Bold, 10, engine::kWhite, {}};
constexpr float kStatFontSize = 9;

// What differs between the sides: the key suffix for positions, and the tags. Code that takes its
// parts from here needs no branch of its own by side.
struct SideParts {
    const char* positionKey;
    GarageTag element;
    GarageTag parent;
    GarageTag upperShadow;
    GarageTag lowerShadow;
};

const SideParts& partsOf(PairLists::Side side) {
    using enum GarageTag;
    // Static, because the function returns a reference that must outlive the call.
    static constexpr SideParts kLeft{"positionLeft", LeftElement, LeftParent, LeftUpperShadow, LeftLowerShadow};
    static constexpr SideParts kRight{"positionRight", RightElement, RightParent, RightUpperShadow, RightLowerShadow};
    return side == PairLists::Side::Left ? kLeft : kRight;
}

} // namespace

PairLists::PairLists(const Layout& page, std::string_view prefix, std::vector<OwnedVehicle> vehicles, ScrollList& left,
                     ScrollList& right)
    : m_page(page), m_prefix(prefix), m_vehicles(std::move(vehicles)) {
    fill(Side::Left, left);
    fill(Side::Right, right);
    updateElements();
}

void PairLists::fill(Side side, ScrollList& list) {
    const SideParts& parts = partsOf(side);
    Column& column = columnOf(side);
    column.list = &list;
    // Rows follow the order of the vector, which is the same for both columns, so a vehicle has
    // the same row number left and right.
    for (int row = 0; const OwnedVehicle vehicle : m_vehicles) {
        auto* element = list.row(row++).addButton(
            "hybrid.list.elem", parts.element,
            {.image = elementPicture("bg"), .pressedImage = elementPicture("bgSel"), .carries = vehicle.boxedSlot()});
        describe(m_page.on(element), vehicle);
        // The cover is a picture on top of the row. What blocks the press is `updateElements`,
        // which disables the rows of breeding parents.
        if (vehicle.isBreedingParent())
            m_page.on(element).addSprite(
                "hybrid.list.elem", {.z = kCoverZOrder,
                                     .at = element->getContentSize().center(),
                                     .image = m_page.screen().getStdStringForKey("hybrid.list.elem.breedingBlock")});
        column.elements.push_back(element);
    }

    const auto addShadow = [&](std::string_view name, GarageTag tag) {
        return m_page.addSprite(KeyPath("%s.list.%s", m_prefix, name),
                                {.tag = tag,
                                 .z = kCoverZOrder,
                                 .at = m_page.screen().getPointForKey("hybrid.list.%s.%s", name, parts.positionKey)});
    };
    // Made in a statement of its own, since C++ leaves open which of two arguments is evaluated
    // first. This way the upper shadow is added before the lower.
    engine::Node* upperShadow = addShadow("upperShadow", parts.upperShadow);
    list.setShadows(upperShadow, addShadow("lowerShadow", parts.lowerShadow));
}

// The keys under "hybrid.list.elem" serve both tabs. Here the tab's prefix is used for the colour
// of the stat line alone.
void PairLists::describe(const Layout& element, OwnedVehicle vehicle) const {
    const ov::OVLayer& section = element.screen();
    const auto addPicture = [&](std::string_view name, int number) {
        const std::string picture = element.formatted(KeyPath("hybrid.list.elem.%s.imageFormatter", name), number);
        element.addSprite(KeyPath("hybrid.list.elem.%s", name), {.z = kDetailZOrder, .image = picture});
    };
    const auto addText = [&](std::string_view name, std::string_view text, const TextStyle& style) {
        return element.addLabel(KeyPath("hybrid.list.elem.%s", name), text, style,
                                {.z = kDetailZOrder, .at = section.getPointForKey("hybrid.list.elem.%sOffset", name)});
    };
    addPicture("nameBg", vehicle.statClass());
    addPicture("photo", vehicle.type());
    addPicture("rareness", vehicle.rareness());
    addPicture("rank", vehicle.rank());
    // Anchored at the left edge, so names of different lengths begin at the same x.
    addText("name", vehicle.name(), kNameStyle)->setAnchorPoint({0, 0.5f});
    addText("level", std::to_string(vehicle.level()), kLevelStyle);

    const int slot = vehicle.slot();
    const std::string stats =
        fmt::format("{} {}, {}", getCoreStatName(slot), getCoreStatString(slot), getDefaultStatString(slot));
    auto* line = element.addLabel("hybrid.list.elem.stat", stats, {Font::Bold, kStatFontSize}, {.z = kDetailZOrder});
    line->setColor(section.getColor3BForKey("%s.list.elem.stat.color", m_prefix));
    // The line joins three texts of varying length, so it is fitted to the row after it has been
    // put together.
    squeezeToWidth(line, section.getFloatForKey("hybrid.list.elem.stat.maxWidth"));
}

// The pick is stored before the refresh, which reads it back. An empty pick removes the side's
// picture and frees the vehicle in both columns, unless it is a breeding parent.
void PairLists::pick(Side side, std::optional<OwnedVehicle> vehicle) {
    columnOf(side).pick = vehicle;
    showParent(side, vehicle);
    updateElements();
}

void PairLists::updateElements() {
    for (const Column& column : m_columns) {
        for (engine::MenuItem* element : column.elements) {
            const OwnedVehicle vehicle = OwnedVehicle::carriedBy(element);
            // An empty pick equals no vehicle, so a side without a pick marks nothing.
            const bool isPicked = vehicle == getPick(Side::Left) || vehicle == getPick(Side::Right);
            // With slot 4 picked on the left, its left row gets "bgSel" and its right row "bgDis",
            // and both are disabled. Rows that are not picked keep their old disabled picture,
            // which doesn't matter while they are enabled.
            if (isPicked)
                element->setDisabledImage(
                    Layout::makeSprite(elementPicture(vehicle == column.pick ? "bgSel" : "bgDis")));
            element->setEnabled(!isPicked && !vehicle.isBreedingParent());
        }
    }
}

void PairLists::showParent(Side side, std::optional<OwnedVehicle> vehicle) {
    // A reference to the column's own pointer, so that clearing it and setting it below change the
    // column.
    engine::Node*& picture = columnOf(side).parentPicture;
    if (picture)
        std::exchange(picture, nullptr)->removeFromParent();
    if (!vehicle)
        return;
    picture = m_page.addSprite("hybrid.image",
                               {.tag = partsOf(side).parent,
                                .z = kDetailZOrder,
                                .at = m_page.screen().getPointForKey("hybrid.image.%s", partsOf(side).positionKey),
                                .image = m_page.formatted("hybrid.image.formatter", vehicle->type())});
    if (side == Side::Right)
        picture->setScaleX(-1); // The two face each other.
}

// The stored picks stay as they were. Call this last: a later `pick` runs `updateElements`, which
// would enable rows again.
void PairLists::lock(OwnedVehicle leftParent, OwnedVehicle rightParent) {
    showParent(Side::Left, leftParent);
    showParent(Side::Right, rightParent);
    for (Column& column : m_columns) {
        column.list->setScrollPolicy(ov::OVLayerScrollPolicy::None);
        for (engine::MenuItem* element : column.elements)
            element->setEnabled(false);
    }
}

std::string PairLists::elementPicture(std::string_view name) const {
    return m_page.screen().getStdStringForKey("%s.list.elem.%s", m_prefix, name);
}
