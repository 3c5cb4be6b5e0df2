#pragma once

#include "Base/Config/TreeValue.h"
#include "Base/UI/OVMenu.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <optional>

namespace ov {

enum class OVLayerScrollPolicy { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// Whether a drag may pull the content past the window's edges. It comes back when the finger lifts.
enum class OVLayerScrollFreedom { Free = 0, Bounded = 1 };

/// The base of every screen. A layer has a name, the configuration section of that name with typed getters into it
/// (`getPointForKey("ok.position")`; TreeValue lists them), and a menu for its buttons. While it is on screen it is
/// registered as live, so that asynchronous results reach it.
///
/// A layer can also scroll, with a fling at release, and clip itself to a viewport: a list is a nameless OVLayer.
class OVLayer : public engine::Layer {
public:
    OVLayer();
    /// A plain layer: no name, no section and no menu.
    static OVLayer* create() { return engine::create<OVLayer>(); }
    /// A plain layer that is clipped to the window and can be dragged as far as its content reaches.
    static OVLayer* createScrolling(OVLayerScrollPolicy policy);

    /// Binds the section and makes the menu.
    virtual bool initWithName(std::string_view name);
    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }

    /// Binds "layer.NAME".
    virtual void loadConfig();
    const engine::Dictionary* getSection() const { return m_section; }

#define OV_LAYER_GETTER(name, layerName, reading)                                                                      \
    template <class... Args>                                                                                           \
    auto layerName(KeyFormat<Args...> key, const Args&... args) const {                                                \
        return TreeValue(m_section, KeyPath(key, args...)).reading();                                                  \
    }
    OV_TEXT_GETTERS(OV_LAYER_GETTER)
    OV_VALUE_GETTERS(OV_LAYER_GETTER)
#undef OV_LAYER_GETTER

    virtual void initMenu();
    OVMenu* getMenu() const {
        return m_menu;
    }
    void setMenu(OVMenu* menu);
    /// Counts when the menu is made.
    int getMenuZOrder() const {
        return m_menuZOrder;
    }
    void setMenuZOrder(int zOrder) {
        m_menuZOrder = zOrder;
    }
    int getMenuItemZOrder() const {
        return m_menuItemZOrder;
    }
    void setMenuItemZOrder(int zOrder) {
        m_menuItemZOrder = zOrder;
    }

    /// Also switches the menu, and the sub-layers given to `linkTouch`.
    void setTouchEnabled(bool enabled) override;
    void linkTouch(engine::Layer* subLayer);
    /// Switches touch and the back key together.
    void setInputEnabled(bool enabled);

    /// The part of the window, while enabled, to which drawing and touches are confined.
    const engine::Rect& getViewport() const {
        return m_viewport;
    }
    void setViewport(const engine::Rect& viewport);
    bool getIsViewportEnabled() const {
        return m_isViewportEnabled;
    }
    void setIsViewportEnabled(bool enabled);
    bool isContainsMenuItemInViewport(const engine::Node* item) const;

    /// Any policy but None switches touch on, and lets a drag start on a button.
    OVLayerScrollPolicy getScrollPolicy() const {
        return m_scrollPolicy;
    }
    void setScrollPolicy(OVLayerScrollPolicy policy);
    OVLayerScrollFreedom getScrollFreedom() const {
        return m_scrollFreedom;
    }
    void setScrollFreedom(OVLayerScrollFreedom freedom) {
        m_scrollFreedom = freedom;
    }
    /// Resizes the content and shows its top; children and buttons keep their distance from the top edge.
    void setScrollSize(engine::Size size);
    virtual void scroll(engine::Point position, bool animated);

    /// Told the target of every scroll.
    const std::function<void(engine::Point)>& getOnScroll() const {
        return m_onScroll;
    }
    void setOnScroll(std::function<void(engine::Point)> callback) {
        m_onScroll = std::move(callback);
    }
    /// Told when the content is let go well below its top.
    const std::function<void()>& getOnTopBounce() const {
        return m_onTopBounce;
    }
    void setOnTopBounce(std::function<void()> callback) {
        m_onTopBounce = std::move(callback);
    }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override {
        onTouchEnded(touch);
    }

protected:
    /// Binds the section "GROUP.NAME".
    void bindSection(std::string_view group);

private:
    struct Drag {
        int finger = 0;
        engine::Point startPoint;
        engine::Point lastPoint;
        std::int64_t startMilliseconds = 0;
        bool hasMoved = false;
    };

    bool scrollsHorizontally() const {
        return m_scrollPolicy != OVLayerScrollPolicy::Vertical;
    }
    bool scrollsVertically() const {
        return m_scrollPolicy != OVLayerScrollPolicy::Horizontal;
    }
    engine::Point alongScrollAxes(engine::Point movement) const;
    engine::Point keptInWindow(engine::Point position) const;
    void release(const Drag& drag, engine::Point endPoint);
    void applyViewport();

    std::string m_name;
    engine::Ref<engine::Dictionary> m_section;

    engine::Ref<OVMenu> m_menu;
    int m_menuZOrder = 100;
    int m_menuItemZOrder = 0;
    std::vector<engine::WeakRef<engine::Layer>> m_linkedLayers;

    engine::Rect m_viewport;
    bool m_isViewportEnabled = false;

    OVLayerScrollPolicy m_scrollPolicy = OVLayerScrollPolicy::None;
    OVLayerScrollFreedom m_scrollFreedom = OVLayerScrollFreedom::Free;
    std::optional<Drag> m_drag;
    std::function<void(engine::Point)> m_onScroll;
    std::function<void()> m_onTopBounce;
};

} // namespace ov
