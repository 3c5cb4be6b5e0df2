/*
 * Holds the shared steps of the garage's tests. A test calls own() to log in with chosen vehicles,
 * then open() to show the layer. From there the helpers name vehicles by slot, which pressFor()
 * turns into the button index that press() takes, and answer() deals with the message boxes that
 * follow.
 */
#pragma once

#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Garage/VehicleLayer.h"
#include "support/OnlineTest.h"

/// A logged-in player with vehicles of the test's choosing, who has read the garage's tip.
class GarageTest : public OnlineTest {
protected:
    using Tag = GarageTag;

    struct Vehicle {
        int type;
        int rank = 0;
        int level = 1;
    };

    /// The vehicles take the slots from 0 on.
    void own(const std::vector<Vehicle>& vehicles, server::UserData belongings = {}) {
        // The last slot written stays in maxIndex, so three vehicles leave 2. With no vehicles the
        // loop writes nothing, not even maxIndex.
        for (int slot = 0; const Vehicle& vehicle : vehicles) {
            belongings[fmt::format("i.vehicle{}.type", slot)] = std::to_string(vehicle.type);
            belongings[fmt::format("i.vehicle{}.rank", slot)] = std::to_string(vehicle.rank);
            belongings[fmt::format("i.vehicle{}.level", slot)] = std::to_string(vehicle.level);
            belongings["i.vehicle.maxIndex"] = std::to_string(slot++);
        }
        // insert() skips keys that are already there, so a test that passes its own i.gold keeps
        // it.
        belongings.insert({{"i.gold", "500000"}, {"i.gemNumber", "1000"}});
        logIn(belongings);
        data().setIsTipShownForVehicleLayer(true);
    }

    VehicleLayer* open(Tag tab = Tag::GarageTab) {
        VehicleLayer::create()->show();
        if (tab != Tag::GarageTab)
            press<VehicleLayer>(tab);
        return expect<VehicleLayer>();
    }

    /// The slots of the buttons with the tag that a finger could press, as one reads.
    static std::vector<int> slotsOf(Tag tag) {
        std::vector<int> slots;
        for (const engine::MenuItem* button : support::findButtons("VehicleLayer", static_cast<int>(tag)))
            slots.push_back(OwnedVehicle::carriedBy(button).slot());
        return slots;
    }

    static bool shows(Tag tag) {
        return std::ranges::count(support::visibleNodes(), static_cast<int>(tag), &engine::Node::getTag) > 0;
    }

    void pressFor(Tag tag, int slot) {
        expect<VehicleLayer>();
        const std::vector<int> slots = slotsOf(tag);
        // A button's index is the place of its slot in the list: with slots 0 and 2 on show, slot
        // 2 is button 1. A slot that is not on show gives an index past the last button.
        press<VehicleLayer>(tag, static_cast<int>(std::ranges::find(slots, slot) - slots.begin()));
        wait(0.4f);
    }

    void pickPair(int left, int right) {
        pressFor(Tag::LeftElement, left);
        pressFor(Tag::RightElement, right);
    }

    void answer(std::string_view message, MessageBox::Button button) {
        expectText(message);
        wait(0.6f);
        press<MessageBox>(button);
        settle();
    }
    void agree(std::string_view question) { answer(question, MessageBox::Button::Yes); }
    void decline(std::string_view question) { answer(question, MessageBox::Button::No); }
    void acknowledge(std::string_view message) { answer(message, MessageBox::Button::Ok); }

    /// Lets the alerts for a new vehicle close by themselves.
    void watchBirth() {
        expectText("Lv. 1");
        wait(9);
        expect<VehicleLayer>(0.1f);
    }
};
