#pragma once

#include "Layer/Common/AlertLayer.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "support/OnlineTest.h"
#include "support/SceneQuery.h"

/// A test that begins with the real launch and the home hub on screen.
class HubTest : public OnlineTest {
protected:
    using Hub = StageSceneHomeLayer;

    Hub* openHub(const server::UserData& belongings = {}) {
        serverHooks().setUserData("", belongings);
        launchToHome();
        return expect<Hub>();
    }

    ScrollList* list() { return find<Hub>()->getChildByTag<ScrollList>(HomeTag::List); }

    bool listScrolls() {
        list()->scrollToTop();
        const float top = list()->getPositionY();
        // Down the middle of the list, which is centred in a wider window.
        const float x = list()->getViewport().midX();
        drag({x, 80}, {x, 200});
        wait(0.3f);
        return list()->getPositionY() > top;
    }

    static bool canPress(engine::Tag tag) { return !support::findButtons("OVLayer", tag.value).empty(); }

    void answer(MessageBox::Button button) { press<MessageBox>(button); }
    void expectAlert(std::string_view text) {
        expectText(text);
        answer(MessageBox::Button::Ok);
    }

    /// "Friend 1", "Friend 2" and so on, with falling scores that leave room for the player's between any two.
    static std::vector<server::Friend> friends(int count) {
        std::vector<server::Friend> people;
        for (int number = 1; number <= count; ++number)
            people.push_back({.name = fmt::format("Friend {}", number), .score = 100'000 - 100 * number});
        return people;
    }
};
