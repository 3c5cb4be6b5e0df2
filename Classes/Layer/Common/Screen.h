#pragma once

#include "Layer/Common/Alerts.h"
#include "Layer/Common/Layout.h"
#include "Layer/Common/ScrollList.h"
#include "Layer/Common/ServerReply.h"

/// What all screens between runs have in common, whichever layer they are: a Layout for their section, one handler for
/// their tagged buttons, and lists. Derive from ModalScreen, PageScreen or SceneScreen; docs/screens.md shows how.
class Screen : public Layout {
public:
    /// The group of sections for the layers of the home scene and the run: `bindSection(kStageLayers)`.
    static constexpr std::string_view kStageLayers = "scene.stage.layer";

    /// What becomes of touch and the back key after a button has acted.
    enum class Input {
        Resume,
        /// They stay off: the screen left, or opened a dialog or sent a request, whose end gives them back.
        Hold,
    };

    explicit Screen(ov::OVLayer& layer);
    virtual ~Screen() = default;

    /// Whether buttons are ignored for now, as they are while the spinner shows.
    virtual bool isBusy() const;

    /// Every button calls this. It ignores the touch while the screen is busy; otherwise it switches input off, plays
    /// the click and calls `onButton`. A screen with other manners overrides it.
    virtual void onMenuItemTouch(engine::MenuItem* item);

    /// Acts as a touch on the button with this tag in the screen's own menu, unless a dialog is in the way.
    void pressButton(engine::Tag tag);

    /// Replaces the list with this tag. Its touch is switched along with the screen's.
    ScrollList* addList(engine::Tag tag, const ListShape& shape, int zOrder = 0);
    /// Replaces the screen's "scrollBar" picture, or its "topShadow" and "bottomShadow", and hands them to the list.
    void addScrollBar(ScrollList* list, engine::Tag tag);
    void addShadows(ScrollList* list, engine::Tag topTag, engine::Tag bottomTag);

    /// Runs the first refresh once the screen has been drawn.
    void refreshSoon(std::function<void()> refresh);

protected:
    virtual Input onButton(int /*tag*/, engine::MenuItem* /*item*/) { return Input::Resume; }

private:
    engine::Sprite* replaceSprite(std::string_view element, engine::Tag tag);

    ov::OVLayer& m_layer;
};
