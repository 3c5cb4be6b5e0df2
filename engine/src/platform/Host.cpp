/*
 * Passes the platform's events on to the engine's singletons: start and shutDown bracket the run,
 * and tick and draw serve each frame. Input is held back while the game is in the background or
 * changing scenes, and text goes only to the focused receiver. Settings are flushed at each tick,
 * on entering the background and on shutdown.
 */
#include "engine/platform/Host.h"

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"
#include "scene/InputDispatcher.h"

namespace engine::host {
namespace {

constexpr const char* kSettingsFile = "settings.json";

bool g_inBackground = false;

bool takesInput() {
    return !g_inBackground && !Director::instance().isChangingScene();
}

} // namespace

void start(const Options& options) {
    Files& files = Files::instance();
    files.setResourceRoot(options.resourceRoot);
    files.setWritablePath(options.writableFolder);
    // Needs the writable path set just above, as the settings file lies in that folder.
    Settings::instance().open(files.getWritablePath() + kSettingsFile);
    Renderer::instance().open(options.drawing);
    Audio::instance().open(options.sound);
}

// The order matters. Touches are cancelled while the stage still exists, and the pool is drained
// once the stage has let go of its nodes. Settings are flushed after that, to catch changes made
// during the teardown. The caches are emptied before the renderer gives up its device.
void shutDown() {
    InputDispatcher::instance().cancelAllTouches();
    Director::instance().clearStage();
    drainAutoreleasePool();
    Settings::instance().flush();
    SpriteFrameCache::instance().removeAllSpriteFrames();
    TextureCache::instance().removeAllTextures();
    Audio::instance().close();
    Renderer::instance().close();
}

void resize(Size pixels) {
    View& view = Director::instance().getView();
    // A window can have any shape, from the start. Filling it with the design area would crop the buttons away.
    if (view.getFitPolicy() == FitPolicy::NoBorder)
        view.setDesignResolution(view.getDesignSize(), FitPolicy::ShowAll);
    view.setFrameSize(pixels);
}

void tick(float dt) {
    if (Director& director = Director::instance(); director.isAnimating()) {
        TextureCache::instance().deliverLoaded();
        director.update(dt);
    }
    drainAutoreleasePool();
    // Costs little in most frames, as flush returns at once when nothing has changed. A failed
    // write is tried again at the next tick.
    Settings::instance().flush();
}

void draw() {
    Director::instance().draw(Renderer::instance());
}

void touch(TouchPhase phase, int id, Point pixel) {
    const Touch touch{id, Director::instance().getView().surfaceToDesign(pixel)};
    InputDispatcher& input = InputDispatcher::instance();
    switch (phase) {
    case TouchPhase::Began: return takesInput() ? input.touchBegan(touch) : void();
    case TouchPhase::Moved: return input.touchMoved(touch);
    // A finger lifted while input is held back ends as a cancelled touch, so a touch that began
    // earlier is still closed but does not count as a tap.
    case TouchPhase::Ended: return takesInput() ? input.touchEnded(touch) : input.touchCancelled(touch);
    case TouchPhase::Cancelled: return input.touchCancelled(touch);
    }
}

void backKey() {
    if (takesInput())
        InputDispatcher::instance().backKey();
}

bool wantsText() {
    return TextReceiver::focused() != nullptr;
}

void insertText(std::string_view utf8) {
    if (wantsText())
        TextReceiver::focused()->insertText(utf8);
}

void deleteBackward() {
    if (wantsText())
        TextReceiver::focused()->deleteBackward();
}

void confirmText() {
    if (wantsText())
        TextReceiver::focused()->confirmText();
}

void enterBackground() {
    // The platform may report the same change twice; only the first report reaches the
    // application.
    if (std::exchange(g_inBackground, true))
        return;
    InputDispatcher::instance().cancelAllTouches();
    if (Application* application = Application::current())
        application->applicationDidEnterBackground();
    // Comes after the application's own handler, so that settings changed there are saved too.
    Settings::instance().flush();
}

void enterForeground() {
    if (std::exchange(g_inBackground, false) && Application::current())
        Application::current()->applicationWillEnterForeground();
}

bool hasEnded() {
    return Director::instance().hasEnded();
}

} // namespace engine::host
