#pragma once

#include "Base/UI/OVLayer.h"

namespace ov {

/// The base of every dialog. It draws the shadow and the background that its section names. Shown, it sits above the
/// top layer of the running scene and takes touch and the back key away from it; hidden, it reports a result and
/// gives them back. Dialogs opened from dialogs stack this way.
class OVLayerModal : public OVLayer {
public:
    /// The result is one of the shared OVBools, an OVInt, or null for a plain close.
    using CloseCallback = std::function<void(engine::Object* result)>;

    /// Whether a dialog is shown above the node. Such a node takes no input even if its touch is on, as it is when
    /// one dialog opens the next while closing.
    static bool covers(const engine::Node& node);

    bool initWithName(std::string_view name) override;

    /// An empty callback leaves an earlier one in place.
    virtual void show(CloseCallback onClose = {});
    /// For a caller that does not care about the result.
    template <std::invocable Function>
    void show(Function onClose) {
        const std::function<void()> call = std::move(onClose);
        show(call ? CloseCallback([call](engine::Object*) { call(); }) : CloseCallback());
    }
    /// Calls the close callback, once, while the dialog is still on top; then leaves the screen.
    virtual void hide(engine::Object* result = nullptr);
    void setLambda(CloseCallback onClose) { m_onClose = std::move(onClose); }

    /// The layer that the dialog switched off.
    engine::Layer* getDisabledLayer() const { return m_disabledLayer; }
    void setDisabledLayer(engine::Layer* layer) { m_disabledLayer = layer; }

protected:
    virtual void loadBackgroundShadow();
    virtual void loadBackground();

private:
    CloseCallback m_onClose;
    engine::WeakRef<engine::Layer> m_disabledLayer;
    bool m_isShown = false;
};

} // namespace ov
