#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Action;
class Activity;
class Renderer;

/// An integer tag, or an enumerator that names one.
struct Tag {
    static constexpr int kNone = -1;

    constexpr Tag(int value = kNone) : value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}

    int value;
};

/// A member of the scene graph. A node holds its children, places them in its own coordinates (whose origin is the
/// bottom left of its content) and draws them by rising z-order, those below 0 beneath itself. Its actions and
/// schedules advance only while it is in a running scene and not paused.
class Node : public Object {
public:
    Node();
    ~Node() override;
    static Node* create() { return engine::create<Node>(); }

    // Placement. The setters are virtual for nodes that mirror themselves onto others; each changes only its own
    // values, except that setPositionX and setPositionY go through setPosition.

    Point getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// Degrees, clockwise. The two axes can also be turned apart.
    float getRotation() const { return m_rotation.x; }
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }
    virtual void setRotation(float degrees);
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);

    float getSkewX() const { return m_skew.x; }
    float getSkewY() const { return m_skew.y; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);

    /// The point, in fractions of the content size, that stands at the position and that scale and rotation keep.
    Point getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Point anchor);

    /// When set, as for layers, the position places the bottom left corner; the anchor is only the pivot.
    void setPositionedByCorner(bool byCorner);

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    /// Clips the drawing of the node and its children to a rectangle of the window.
    void setClipRect(std::optional<Rect> windowRect) { m_clipRect = windowRect; }
    const std::optional<Rect>& getClipRect() const { return m_clipRect; }

    // Coordinates.

    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverted().apply(world); }

    /// The content's upright bounds in the parent's coordinates.
    Rect getBoundingBox() const { return nodeToParentTransform().apply(Rect({}, m_contentSize)); }

    // Colour and opacity. The displayed values are the node's own, multiplied by those of a parent that cascades.

    virtual Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color);
    virtual Color3 getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(Color3 parentColor);
    virtual bool isCascadeColorEnabled() const { return m_cascadeColor; }
    virtual void setCascadeColorEnabled(bool enabled);

    virtual std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);

    /// Whether opacity also dims the colour, as premultiplied pictures need. On by default.
    virtual bool isOpacityModifyRGB() const { return m_opacityModifiesColor; }
    virtual void setOpacityModifyRGB(bool modifies) { m_opacityModifiesColor = modifies; }

    // The tree. Children of equal z-order keep the order in which they were added.

    Node* getParent() const { return m_parent; }

    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }

    /// The short forms keep the child's own z-order and tag. A null child, or one that has a parent, is refused with
    /// an assertion.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, Tag tag) { attachChild(child, zOrder, tag.value); }

    /// Cleaning up stops the actions and schedules of the whole subtree. A removed node stays alive until the end of
    /// the frame, so its own handler may remove it and carry on.
    void removeChild(Node* child, bool cleanup = true) { detachChild(child, cleanup); }
    void removeChildByTag(Tag tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true) { detachAllChildren(cleanup); }
    void removeFromParent(bool cleanup = true);

    /// The first child with the tag, if it is a T.
    template <class T = Node>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag.value));
    }

    int getZOrder() const { return m_zOrder; }
    /// Puts the node in front of the siblings that have the same z-order.
    void setZOrder(int zOrder);

    int getTag() const { return m_tag; }
    void setTag(Tag tag) { m_tag = tag.value; }

    /// Any object that the node carries and holds, such as the row that a button stands for.
    template <class T = Object>
    T* getUserObject() const {
        return dynamic_cast<T*>(m_userObject.get());
    }
    void setUserObject(Object* object) { m_userObject = object; }

    // Life on stage. Overrides call the base, which passes the event on to the children.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();

    // Actions.

    /// Starts the action and holds it until it ends. One that is already running here starts over; of one that runs
    /// on another node a copy is started. Returns what runs; null is ignored.
    Action* runAction(Action* action);
    /// Runs a delay followed by the call.
    Action* runAfter(float seconds, std::function<void()> call);
    /// Compares the pointer only, so it may name an action that has ended and died.
    void stopAction(const Action* action);
    void stopActionByTag(Tag tag);
    void stopAllActions();
    Action* getActionByTag(Tag tag) const;
    int getRunningActionCount() const;

    // Schedules.

    /// Calls `tick` every `interval` seconds (0: every frame) with the time since its last call. Scheduling a name
    /// again replaces the earlier schedule.
    void schedule(std::string_view name, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void unscheduleAll();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Freezes the actions and schedules of the node and of all that are below it now. Entering a scene thaws a node.
    void pauseSubtree() { setSubtreePaused(true); }
    void resumeSubtree() { setSubtreePaused(false); }
    bool isPaused() const { return m_paused; }

    // Drawing.

    /// Draws the node and its children, given the parent's transform to the window.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// What every form of adding and removing comes down to.
    virtual void attachChild(Node* child, int zOrder, int tag);
    virtual void detachChild(Node* child, bool cleanup);
    virtual void detachAllChildren(bool cleanup);

private:
    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    void eraseChild(const Node* child);
    void inheritTint(bool fromParent);
    void setSubtreePaused(bool paused);
    Activity& activity();

    Point m_position;
    Point m_scale{1, 1};
    Point m_rotation;
    Point m_skew;
    Point m_anchor;
    Size m_contentSize;
    mutable Transform m_transform;
    mutable bool m_transformStale = false;
    bool m_positionedByCorner = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = false;

    Color3 m_color;
    Color3 m_displayedColor;
    std::uint8_t m_opacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_opacityModifiesColor = true;

    int m_zOrder = 0;
    int m_tag = Tag::kNone;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::optional<Rect> m_clipRect;
    Ref<Object> m_userObject;
    std::unique_ptr<Activity> m_activity; ///< Made when the first action or schedule needs it.
};

} // namespace engine
