/*
 * Compares what the game shows, plays and hands to the device with what a journey expects. Some
 * commands wait for the state to come about, which suits changes still under way; others look once
 * and fail at once, so a waiting command should come before them. The last two, shot and dump,
 * expect nothing of the scene and serve to look at it.
 */
#include "Layer/Common/Layout.h"
#include "driver/Command.h"
#include "engine/audio/Audio.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>

namespace driver {
namespace {

using support::Harness;

// SECONDS replaces the usual patience, for scenes that take longer to come.
const Command expect("expect CLASS [SECONDS]", "waits until a node of the class is on top", [](Call& call) {
    call.await([&] { return support::findOnTop(call.word(0)); }, call.word(0) + " did not come on top",
               call.number(1, Harness::kPatienceSeconds));
});

// Asks for visible nodes and not for the one on top, so a node merely covered by another does not
// count as gone.
const Command expectGone("expect-gone CLASS", "waits until none is visible", [](Call& call) {
    call.await([&] { return !support::findVisible(call.word(0)); }, call.word(0) + " did not go away");
});

const Command expectText("expect-text TEXT...", "waits until a label on screen holds the text", [](Call& call) {
    call.await([&] { return support::isTextVisible(call.text(0)); }, fmt::format("no label says \"{}\"", call.text(0)));
});

// Looks only once: a text that is still fading out fails it, and one that comes a moment later
// goes unnoticed.
const Command expectNoText("expect-no-text TEXT...", "no label on screen holds the text now", [](Call& call) {
    require(!support::isTextVisible(call.text(0)), fmt::format("a label says \"{}\"", call.text(0)));
});

// Frames of one sheet share a texture, so the rectangle is needed to tell them apart. Textures are
// compared by pointer, which relies on makeSprite giving the same texture object for the same
// name.
bool isPictureVisible(std::string_view picture) {
    const engine::Sprite* wanted = Layout::makeSprite(picture);
    return std::ranges::any_of(support::visibleNodes(), [wanted](const engine::Node* node) {
        // The cast gives null for nodes that are no sprites, and those are passed over.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() == wanted->getTexture() &&
               sprite->getTextureRect() == wanted->getTextureRect();
    });
}

const Command expectPicture("expect-picture NAME", "waits until that file, or that \"#frame\" of a sheet, is on screen",
                            [](Call& call) {
                                call.await([&] { return isPictureVisible(call.word(0)); },
                                           call.word(0) + " is not on screen");
                            });

const Command expectButtons("expect-buttons CLASS TAG COUNT",
                            "once the class is on top, so many buttons with the tag can be pressed", [](Call& call) {
                                call.await([&] { return support::findOnTop(call.word(0)); },
                                           call.word(0) + " did not come on top");
                                // The wait covers only the class; its buttons are counted once,
                                // right after it is on top. ssize gives a signed count to compare
                                // with the integer.
                                const auto count = std::ssize(support::findButtons(call.word(0), call.integer(1)));
                                require(count == call.integer(2), fmt::format("there are {}", count));
                            });

const Command expectVolumes("expect-volumes MUSIC EFFECTS", "the speakers are set so, from 0 to 1", [](Call& call) {
    const float music = engine::Audio::instance().getMusicVolume();
    const float effects = engine::Audio::instance().getEffectVolume();
    // The comparison is exact, with no tolerance for rounding.
    require(music == call.number(0) && effects == call.number(1), fmt::format("they are {} and {}", music, effects));
});

const Command expectDensity("expect-density PIXELS", "pictures are loaded with so many pixels for a design unit",
                            [](Call& call) {
                                const engine::Texture* texture = engine::Sprite::create("button-ok.png")->getTexture();
                                // A picture 300 pixels wide that covers 100 design units gives 3.
                                // One button stands for all pictures here.
                                const float density = texture->getPixelSize().width / texture->getContentSize().width;
                                require(density == call.number(0), fmt::format("they have {}", density));
                            });

const Command expectMusic("expect-music FILE", "waits until that music plays", [](Call& call) {
    call.await([&] { return engine::Audio::instance().getMusicFile() == call.word(0); },
               call.word(0) + " never played");
});

const Command expectClipboard("expect-clipboard [TEXT...]", "the game has copied something, holding the text",
                              [](Call& call) {
                                  const std::string& copied = call.game.getDevice().clipboard;
                                  // An empty clipboard fails whatever the text.
                                  require(!copied.empty() && copied.find(call.text(0)) != std::string::npos,
                                          fmt::format("the clipboard holds \"{}\"", copied));
                              });

const Command
    expectBrowser("expect-browser [TEXT]", "the game has opened an address, the last holding the text", [](Call& call) {
        const std::vector<std::string>& urls = call.game.getDevice().openedUrls;
        // This has to precede back(), which is undefined on an empty list. Only the last address
        // is searched, so an earlier match does not help.
        require(!urls.empty(), "no address was opened");
        require(urls.back().find(call.text(0)) != std::string::npos, "it opened " + urls.back());
    });

const Command expectEnded("expect-ended", "waits until the game has ended itself",
                          [](Call& call) { call.await(engine::host::hasEnded, "the game did not end"); });

const Command shot("shot FILE.png", "saves a picture of the screen", [](Call& call) {
    // A relative name lands in the shot folder; an absolute path would replace that folder
    // altogether.
    const std::filesystem::path file = call.shotFolder / call.word(0);
    require(call.game.shot(file), "could not save " + file.string());
    fmt::print("saved {}\n", file.string());
});

const Command dump("dump", "lists the layers, buttons and texts on screen",
                   [](Call&) { fmt::print("On screen:\n{}", support::describeScene()); });

} // namespace
} // namespace driver
