/*
 * Starts the desktop game: it reads the options, switches on the phone, opens a window, and runs
 * the frame loop until that returns. A failure on the way prints its reason to stderr and becomes
 * the exit code. The order matters, since the engine is started only once a window exists, and the
 * surface is created from that window's size.
 */
#include "Base/App/Version.h"
#include "shell/Device.h"
#include "shell/FrameLoop.h"
#include "shell/Phone.h"
#include "shell/Window.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/format.h>

namespace {

using namespace desktop;

constexpr const char* kControls = R"(Controls:
  mouse or touch screen       touch
  Z, Space, Left              jump
  X, Right                    fight
  Esc                         back, pause)";

class DesktopDevice : public Device {
public:
    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void openInBrowser(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            fmt::print(stderr, "quenfall: found no browser to open {}\n", url);
    }
};

int fail(const std::string& reason) {
    fmt::print(stderr, "quenfall: {}\n", reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Quenfall, a storybook running-and-fighting game.", "quenfall");
    options.addTo(commandLine);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", fmt::format("Quenfall {}", app::binaryVersion));
    commandLine.footer(kControls);
    // A value here means that the program is to end at once with that exit code; an empty one lets
    // the start go on.
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv))
        return *exitCode;

    std::string error;
    // Declared before the phone, which is given a reference to it, so that it is destroyed after
    // it.
    DesktopDevice device;
    const Window::Kind kind = options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable;
    // The window is made after Java has started, under the locale that names it.
    const auto phone = Phone::switchOn(options, {}, device, error,
                                       {.before = [&](std::string& failure) { return Window::connect(kind, failure); },
                                        .meanwhile = [](std::string& failure) { return Window::loadDriver(failure); }});
    if (!phone)
        return fail(error);
    // As the last of these locals, the window is destroyed first, while the phone still exists.
    const auto window = Window::open(kind, options.size, error);
    if (!window)
        return fail(error);

    phone->startEngine(/*drawing=*/true, /*sound=*/true);
    phone->createSurface(window->getSurfaceSize());
    FrameLoop(*window, *phone).run();
    phone->stopEngine();
    return EXIT_SUCCESS;
}
