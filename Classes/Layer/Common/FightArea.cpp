/*
 * Places the marks of the fight button above the menu and brings them in step with the user data.
 * The constructor builds the nodes once and then calls both update methods; from then on an update
 * changes only text, scale and visibility. Nothing here watches the user data or the clock, so the
 * owner calls updateHammers, also to let the timer run, and updateDifficulty after a change.
 */
#include "Layer/Common/FightArea.h"

#include "DataManager/UserData.h"
#include "Layer/Common/Fitting.h"

namespace {

// The order is that of the difficulty numbers: the index is compared with getDifficultyMode and
// added to the `easy` tag.
constexpr std::array kDifficultyMarks = {"fight.difficultyEasy", "fight.difficultyHard", "fight.difficultyHell"};

} // namespace

FightArea::FightArea(const Layout& layout, const Tags& tags)
    : m_maxCountWidth(layout.screen().getFloatForKey("fight.hammerNumber.maxWidth")) {
    const int z = layout.screen().getMenuZOrder() + 1;
    for (int mode = 0; mode < std::ssize(kDifficultyMarks); ++mode)
        m_difficultyMarks[mode] = layout.addSprite(kDifficultyMarks[mode], {.tag = tags.easy.value + mode, .z = z});
    engine::Node* raised = layout.addSprite("fight.hammer", {.tag = tags.hammer, .z = z});
    engine::Node* swung =
        layout.addSprite("fight.hammerChoosed", {.tag = tags.pressedHammer, .z = z, .visible = false});
    m_count = layout.addBitmapLabel("fight.hammerNumber", "", {.tag = tags.hammerCount, .z = z + 1});
    m_timer = layout.addBitmapLabel("fight.hammerTimer", "", {.tag = tags.hammerTimer, .z = z + 1});
    m_buyMark = layout.addSprite("fight.hammerBuy", {.tag = tags.buyHammer, .z = z + 1});

    // Makes one handler for each direction. It copies the two node pointers, since it outlives the
    // constructor.
    const auto swing = [raised, swung](bool isDown) {
        return [=](ov::OVMenuItemSprite*) {
            raised->setVisible(!isDown);
            swung->setVisible(isDown);
        };
    };
    ov::OVMenuItemSprite* button = layout.addButton("fight", tags.button);
    button->setOnSelectLambda(swing(true));
    button->setOnUnselectLambda(swing(false));

    updateHammers();
    updateDifficulty();
}

void FightArea::updateHammers() {
    UserData& user = *UserData::sharedUserData();
    const int hammers = user.hammerNumber();
    m_count->setString(std::to_string(hammers));
    squeezeToWidth(m_count, m_maxCountWidth);
    m_buyMark->setVisible(hammers == 0);

    // A negative time shows as MAX; 125 seconds show as 2:05.
    const int seconds = user.remainingSecondsForAutoIncreasingHammerNumber();
    m_timer->setString(seconds < 0 ? "MAX" : fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void FightArea::updateDifficulty() {
    const int chosen = static_cast<int>(UserData::sharedUserData()->getDifficultyMode());
    for (int mode = 0; mode < std::ssize(m_difficultyMarks); ++mode)
        m_difficultyMarks[mode]->setVisible(mode == chosen);
}
