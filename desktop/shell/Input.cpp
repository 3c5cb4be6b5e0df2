/*
 * Translates SDL events into the engine's touches, text and back key. Each pressed mouse button,
 * key or touch is a contact, which press() maps to a fresh finger id, move() updates and lift()
 * removes. Positions are converted to surface pixels first, so setSizes() has to follow every
 * change of the window. A jump or fight key has no position of its own, so the running scene is
 * searched for a spot without controls.
 */
#include "shell/Input.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextInput.h"

#include <optional>

namespace desktop {
namespace {

namespace host = engine::host;
using engine::Point;

enum class Half { Left, Right };

std::optional<Half> halfTouchedBy(SDL_Keycode key) {
    switch (key) {
    case SDLK_z:
    case SDLK_SPACE:
    case SDLK_LEFT: return Half::Left;
    case SDLK_x:
    case SDLK_RIGHT: return Half::Right;
    default: return std::nullopt;
    }
}

/// Whether a button that listens, or a text field, lies at the point.
bool hasControlAt(const engine::Node& node, Point point) {
    // An invisible node hides its children as well, so the whole branch is skipped.
    if (!node.isVisible())
        return false;
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node);
        menu && menu->isTouchEnabled() && menu->itemAt(point))
        return true;
    if (dynamic_cast<const engine::TextReceiver*>(&node) &&
        engine::Rect({}, node.getContentSize()).contains(node.convertToNodeSpace(point)))
        return true;
    return std::ranges::any_of(node.getChildren(), [point](const auto& child) { return hasControlAt(*child, point); });
}

/// A free spot, in surface pixels. The search starts in the middle of the half, far from the corners where the run
/// keeps its own buttons.
std::optional<Point> findFreeSpot(Half half) {
    engine::Director& director = engine::Director::instance();
    const engine::Scene* scene = director.getRunningScene();
    const engine::Size window = director.getWinSize();
    // Tries every height before moving sideways. In a 960 by 640 design, the left half starts at
    // (240, 320), then (240, 416); the right half mirrors this from (720, 320).
    for (const float fromSide : {0.25f, 0.4f, 0.12f}) {
        for (const float fromBottom : {0.5f, 0.65f, 0.35f, 0.8f, 0.2f}) {
            const Point spot(window.width * (half == Half::Left ? fromSide : 1 - fromSide), window.height * fromBottom);
            if (scene && !hasControlAt(*scene, spot))
                return director.getView().designToSurface(spot);
        }
    }
    // With no running scene, or with a control at each spot tried, the key press has no effect.
    return std::nullopt;
}

engine::Size toSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

} // namespace

void Input::setSizes(PixelSize window, PixelSize surface) {
    m_window = toSize(window);
    m_surface = toSize(surface);
}

void Input::handle(const SDL_Event& event) {
    constexpr Contact kMouse{Source::Mouse, SDL_BUTTON_LEFT};
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(kMouse, fromMouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: move(kMouse, fromMouse(event.motion.x, event.motion.y)); break;
    // Other buttons were never pressed as contacts, so lifting them does nothing.
    case SDL_MOUSEBUTTONUP: lift({Source::Mouse, event.button.button}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN: handleKeyDown(event.key); break;
    case SDL_KEYUP: lift({Source::Key, event.key.keysym.sym}); break;
    case SDL_TEXTINPUT: host::insertText(event.text.text); break;
    default: break;
    }
}

// Finger positions arrive as shares of the window, so x = 0.5 on a surface 960 pixels wide is
// pixel 480.
void Input::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers as well, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Contact contact{Source::TouchScreen, event.fingerId};
    const Point pixel(event.x * m_surface.width, event.y * m_surface.height);
    if (event.type == SDL_FINGERDOWN)
        press(contact, pixel);
    else if (event.type == SDL_FINGERMOTION)
        move(contact, pixel);
    else
        lift(contact);
}

// Holding Esc or a jump or fight key counts once, but a held Backspace goes on deleting. While
// text is wanted, the letters themselves arrive as SDL_TEXTINPUT, and the jump and fight keys
// press nothing.
void Input::handleKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE) {
        if (!event.repeat)
            host::backKey();
    } else if (host::wantsText()) {
        if (key == SDLK_BACKSPACE)
            host::deleteBackward();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            host::confirmText();
    } else if (const auto half = halfTouchedBy(key); half && !event.repeat) {
        if (const auto spot = findFreeSpot(*half))
            press({Source::Key, key}, *spot);
    }
}

void Input::press(Contact contact, Point pixel) {
    // Ends a finger that this contact may still have down, which would otherwise lose its id
    // without an Ended touch.
    lift(contact);
    const int id = m_nextFingerId++;
    m_fingers[contact] = {id, pixel};
    host::touch(host::TouchPhase::Began, id, pixel);
}

void Input::move(Contact contact, Point pixel) {
    const auto found = m_fingers.find(contact);
    // The mouse also moves with no button down, and such motion is not a touch.
    if (found == m_fingers.end())
        return;
    found->second.pixel = pixel;
    host::touch(host::TouchPhase::Moved, found->second.id, pixel);
}

void Input::lift(Contact contact) {
    // Taking the entry out makes a second lift harmless, also after forgetFingers(). The touch
    // ends at the last known pixel, because a key release carries no position.
    if (const auto finger = m_fingers.extract(contact))
        host::touch(host::TouchPhase::Ended, finger.mapped().id, finger.mapped().pixel);
}

// Mouse units and pixels differ on a scaled display: with a window 960 wide and a surface 1920
// wide, x = 100 becomes 200. The initial sizes of 1 keep the division defined before setSizes().
Point Input::fromMouse(int x, int y) const {
    return {static_cast<float>(x) * m_surface.width / m_window.width,
            static_cast<float>(y) * m_surface.height / m_window.height};
}

} // namespace desktop
