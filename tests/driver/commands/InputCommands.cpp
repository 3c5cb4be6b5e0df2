/*
 * Turns the words of a journey into touches, keys and typing on the game. Places are passed on as
 * they are given, while press and tap-on first wait for their target and so can follow a change of
 * scene directly. The typing commands go to the field in focus and fail if there is none.
 */
#include "driver/Command.h"
#include "support/SceneQuery.h"

namespace driver {
namespace {

namespace host = engine::host;

void requireTextFocus() {
    require(host::wantsText(), "no text field has the focus");
}

const Command tap("tap X Y", "touches a place, in design units from the bottom left",
                  [](Call& call) { call.game.tap(call.point(0)); });

const Command drag("drag X1 Y1 X2 Y2 [SECONDS]", "moves a finger from one place to another (0.5 s)",
                   [](Call& call) { call.game.drag(call.point(0), call.point(2), call.number(4, 0.5f)); });

// The finger stays down through the commands that follow until up names the same FINGER. Different
// numbers allow several touches at once; without one, both commands mean finger 0.
const Command down("down X Y [FINGER]", "puts a finger down and leaves it there",
                   [](Call& call) { call.game.touch(host::TouchPhase::Began, call.point(0), call.integer(2, 0)); });

const Command up("up X Y [FINGER]", "lifts it",
                 [](Call& call) { call.game.touch(host::TouchPhase::Ended, call.point(0), call.integer(2, 0)); });

const Command press("press CLASS TAG [INDEX]", "waits for that button and touches it; of several, the first is 0",
                    [](Call& call) {
                        // The list of what is on screen is added to the error, since a missing
                        // button mostly means another scene than expected.
                        if (const auto error = call.game.press(call.word(0), call.integer(1), call.integer(2, 0)))
                            fail(*error + ". On screen:\n" + support::describeScene());
                    });

const Command tapOn("tap-on CLASS", "waits for a node of the class and touches its middle", [](Call& call) {
    // The wait only tells that such a node is there, so it is looked up again to get its place.
    call.await([&] { return support::findOnTop(call.word(0)); }, call.word(0) + " did not come on top");
    call.game.tap(support::centerOf(*support::findOnTop(call.word(0))));
});

const Command back("back", "the back key", [](Call& call) { call.game.back(); });

const Command type("type TEXT...", "types into the text field that has the focus", [](Call& call) {
    requireTextFocus();
    call.game.type(call.text(0));
});

const Command erase("erase COUNT", "deletes that many characters there", [](Call& call) {
    requireTextFocus();
    // All deletions happen before the single step below, so the game sees them together. A COUNT
    // of 0 or less deletes nothing.
    for (int count = call.integer(0); count > 0; --count)
        host::deleteBackward();
    call.game.step();
});

const Command enter("enter", "the return key there", [](Call& call) {
    requireTextFocus();
    host::confirmText();
    call.game.step();
});

} // namespace
} // namespace driver
