#pragma once

#include "Layer/Common/AlertLayer.h"

/// How a touch anywhere closes an AlertWithSpriteLayer. The result is null.
enum class TouchCloseType { Never = 0, AtOnce = 1, Squash = 2, Grow = 3 };

/// What an AlertWithSpriteLayer shows beside its message; each may be left out.
struct AlertPictures {
    std::string picture;
    /// A sprite sheet whose frames play in a loop.
    std::string sheet;
    /// "SHEET-%d.png" unless given.
    std::string frameNameFormat;
    float frameSeconds = 0.1f;
};

/// An alert with a picture or an animation, for tips and prizes. It can close at a touch anywhere or by itself, and
/// takes no input in its first half second, so that a stray tap does not dismiss it unseen.
class AlertWithSpriteLayer : public AlertLayer {
public:
    static AlertWithSpriteLayer* create(AlertType type, std::string_view message, std::string_view section,
                                        const AlertPictures& pictures = {}) {
        return engine::createAndInit<AlertWithSpriteLayer>(type, message, section, pictures);
    }

    bool init(AlertType type, std::string_view message, std::string_view section, const AlertPictures& pictures);

    void setTouchCloseType(TouchCloseType type) { m_touchCloseType = type; }
    /// Closes the box after the delay, unless an earlier call is pending.
    void startShowAction(float seconds);

    void setSpritePosition(engine::Point position);
    void setAnimPosition(engine::Point position);

    void hide(engine::Object* result = nullptr) override;
    /// Keeps the box open: it stops the closing by itself.
    void keyBackClicked() override { stopActionByTag(ActionTag::AutoClose); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override {}

private:
    enum class ActionTag { AutoClose = 1, EnableInput };

    void styleMessage();
    void addPicture(std::string_view file);
    void addAnimation(const AlertPictures& pictures);
    void close();

    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_animation = nullptr;
    TouchCloseType m_touchCloseType = TouchCloseType::Never;
};
