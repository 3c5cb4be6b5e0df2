/*
 * Gets a journey past the beginning of the game, either by playing through to the home scene or by
 * marking the introduction as seen; a failed login reports what was on screen instead.
 */
#include "driver/Command.h"
#include "support/Login.h"
#include "support/SceneQuery.h"

namespace driver {
namespace {

const Command login("login", "plays from the logo to the home scene, past the story, the tutorial and all greetings",
                    [](Call& call) {
                        require(support::logIn(call.game),
                                "the home scene was not reached. On screen:\n" + support::describeScene());
                    });

const Command skipIntroduction("skip-introduction", "marks the story and the tutorial as seen on this device",
                               [](Call&) { support::skipIntroduction(); });

} // namespace
} // namespace driver
