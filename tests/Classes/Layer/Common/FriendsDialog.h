/*
 * Puts a scrolling list of rows on a modal screen, with a close button, a scroll bar and shadows
 * at its two ends. Its layout is configured in init, and each row gets its content through
 * resetEntry, whether its entry is new or reused. Presses on row buttons are collected in
 * chosenRows, where tests read them.
 */
#pragma once

#include "Base/Core/OVInt.h"
#include "Layer/Common/ModalScreen.h"
#include "Layer/Common/ProfilePhoto.h"
#include "support/Trees.h"

/// A screen built from the shared tools: a recycled list of a hundred friends, each with a button.
class FriendsDialog : public ModalScreen {
public:
    // Each row's button carries the same Choose tag, so the tag alone can't tell which row was
    // pressed.
    enum class Tag { Close = 1, Choose, List, ScrollBar, TopShadow, BottomShadow };

    // The nodes of one reusable row. The pointers stay the same when the entry moves to another
    // row; only what the nodes show changes.
    struct Entry : RowEntry {
        ProfilePhoto* photo = nullptr;
        ov::OVLabelTTF* name = nullptr;
        engine::MenuItem* button = nullptr;
    };

    static FriendsDialog* create() { return engine::createAndInit<FriendsDialog>(); }

    bool init() {
        // Has to come before initWithName and the calls below, which look up their keys in this
        // layout.
        support::configure("layer.friends", R"({
            "shadowOpacity": 0.5,
            "background": {"image": "alert-frame-icon.png", "position": "240,160/c"},
            "close": {"image": "button-close.png", "position": "402,248/c"},
            "users": {"rect": "180,85,200,150/c"},
            "user": {"photo": {"size": "34,34", "offset": "-80,0"},
                     "name": {"offset": "-56,0", "anchorPoint": "0,0.5"},
                     "choose": {"image": "button-ok.png", "imageSelected": "button-ok-pressed.png", "offset": "52,0"}},
            "scrollBar": {"image": "icon-gem.png", "position": "389,0/c"},
            "topShadow": {"image": "icon-star.png", "position": "134,200/c"},
            "bottomShadow": {"image": "icon-star.png", "position": "134,160/c"}})");
        if (!initWithName("friends"))
            return false;
        addButton("close", Tag::Close);
        list = addList(Tag::List, {.viewport = getRectForKey("users.rect"), .rowCount = 100, .rowHeight = 42});
        // At most 30 entries serve the 100 rows. The viewport is 150 high and a row 42, so no more
        // than five rows are in view at once.
        list->recycle<Entry>({.limit = 30}, buildEntry, resetEntry);
        addScrollBar(list, Tag::ScrollBar);
        addShadows(list, Tag::TopShadow, Tag::BottomShadow);
        return true;
    }

    ScrollList* list = nullptr;
    std::vector<int> chosenRows;

private:
    static void buildEntry(Entry& entry, int row) {
        const Layout layout = entry.layout();
        entry.photo = layout.addPhoto("user.photo");
        entry.name = layout.addLabel("user.name", "", {Font::Bold, 12, {51, 123, 186}});
        entry.button = layout.addButton("user.choose", Tag::Choose);
        resetEntry(entry, row);
    }

    static void resetEntry(Entry& entry, int row) {
        entry.photo->loadAccountProfilePhoto(std::to_string(row));
        entry.name->setString(fmt::format("Friend {}", row));
        // Renewed at each reuse, as onButton reads the row from here. An entry that moved from row
        // 0 to row 70 must answer 70.
        entry.button->setUserObject(ov::OVInt::create(row));
    }

    Input onButton(int tag, engine::MenuItem* item) override {
        if (static_cast<Tag>(tag) == Tag::Close) {
            hide();
            return Input::Hold;
        }
        chosenRows.push_back(item->getUserObject<ov::OVInt>()->toInt());
        // Resume lets the next tap through, so several rows can be chosen one after another.
        return Input::Resume;
    }
};
