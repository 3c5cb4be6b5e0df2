#include "driver/Command.h"
#include "engine/audio/Audio.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>

namespace driver {
namespace {

using support::Harness;

const Command expect("expect CLASS [SECONDS]", "waits until a node of the class is on top", [](Call& call) {
    call.await([&] { return support::findOnTop(call.word(0)); }, call.word(0) + " did not come on top",
               call.number(1, Harness::kPatienceSeconds));
});

const Command expectGone("expect-gone CLASS", "waits until none is visible", [](Call& call) {
    call.await([&] { return !support::findVisible(call.word(0)); }, call.word(0) + " did not go away");
});

const Command expectText("expect-text TEXT...", "waits until a label on screen holds the text", [](Call& call) {
    call.await([&] { return support::isTextVisible(call.text(0)); }, fmt::format("no label says \"{}\"", call.text(0)));
});

const Command expectNoText("expect-no-text TEXT...", "no label on screen holds the text now", [](Call& call) {
    require(!support::isTextVisible(call.text(0)), fmt::format("a label says \"{}\"", call.text(0)));
});

const Command expectMusic("expect-music FILE", "waits until that music plays", [](Call& call) {
    call.await([&] { return engine::Audio::instance().getMusicFile() == call.word(0); },
               call.word(0) + " never played");
});

const Command expectClipboard("expect-clipboard [TEXT...]", "the game has copied something, holding the text",
                              [](Call& call) {
                                  const std::string& copied = call.game.getDevice().clipboard;
                                  require(!copied.empty() && copied.find(call.text(0)) != std::string::npos,
                                          fmt::format("the clipboard holds \"{}\"", copied));
                              });

const Command
    expectBrowser("expect-browser [TEXT]", "the game has opened an address, the last holding the text", [](Call& call) {
        const std::vector<std::string>& urls = call.game.getDevice().openedUrls;
        require(!urls.empty(), "no address was opened");
        require(urls.back().find(call.text(0)) != std::string::npos, "it opened " + urls.back());
    });

const Command expectEnded("expect-ended", "waits until the game has ended itself",
                          [](Call& call) { call.await(engine::host::hasEnded, "the game did not end"); });

const Command shot("shot FILE.png", "saves a picture of the screen", [](Call& call) {
    const std::filesystem::path file = call.shotFolder / call.word(0);
    require(call.game.shot(file), "could not save " + file.string());
    fmt::print("saved {}\n", file.string());
});

const Command dump("dump", "lists the layers, buttons and texts on screen",
                   [](Call&) { fmt::print("On screen:\n{}", support::describeScene()); });

} // namespace
} // namespace driver
