/*
 * Implements the scene tree: placement, tint, parentage, life on stage, actions and drawing.
 * Placement setters only mark the transform stale, and it is rebuilt when next asked for, while
 * colour and opacity are pushed down to the children at once. Children are held by counted
 * references and sorted by z order, which drawing relies on; the link back to the parent is a bare
 * pointer. Callbacks such as onEnter and onExit may change the tree, so the walks that run them go
 * over a copy and check the state again afterwards.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "scene/Activity.h"

#include <algorithm>

namespace engine {
namespace {

// Shares its namespace with the names given to schedule(): a caller's own "update" entry makes
// scheduleUpdate do nothing, and unscheduleUpdate removes it.
constexpr std::string_view kUpdateSchedule = "update";

constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // The product is computed as int, so it cannot overflow, and 255 is neutral: 128 with 255
    // stays 128, 128 with 128 gives 64.
    return static_cast<std::uint8_t>(a * b / 255);
}

/// Calls `visit` on each child that is still one when its turn comes, whatever the earlier calls added or removed.
template <class Visit>
void forEachChild(const Node& parent, Visit visit) {
    // The copy holds references, so a child removed during the walk stays alive until its turn is
    // skipped. Children added during the walk are not visited.
    for (const Ref<Node>& child : std::vector(parent.getChildren()))
        if (child->getParent() == &parent)
            visit(*child);
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // The activity was built with a reference to this node, so it goes while the other members
    // still exist.
    m_activity.reset();
    // A child may outlive this node through another reference and must not keep a dangling parent.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

// Placement

void Node::setPosition(Point position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setScale(float scale) {
    m_scale = {scale, scale};
    m_transformStale = true;
}

void Node::setScaleX(float scale) {
    m_scale.x = scale;
    m_transformStale = true;
}

void Node::setScaleY(float scale) {
    m_scale.y = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = {degrees, degrees};
    m_transformStale = true;
}

void Node::setRotationX(float degrees) {
    m_rotation.x = degrees;
    m_transformStale = true;
}

void Node::setRotationY(float degrees) {
    m_rotation.y = degrees;
    m_transformStale = true;
}

void Node::setSkewX(float degrees) {
    m_skew.x = degrees;
    m_transformStale = true;
}

void Node::setSkewY(float degrees) {
    m_skew.y = degrees;
    m_transformStale = true;
}

void Node::setAnchorPoint(Point anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPositionedByCorner(bool byCorner) {
    m_positionedByCorner = byCorner;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_transformStale = true;
}

// Rebuilds the cached matrix only when a setter has marked it stale. The right-hand factor of a
// product applies first, so content is skewed, then scaled, then rotated, and finally moved.
const Transform& Node::nodeToParentTransform() const {
    if (!m_transformStale)
        return m_transform;
    Transform linear{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != Point()) {
        // Negated so that positive degrees turn clockwise with y pointing up. The x axis turns by
        // the y angle and the y axis by the x angle; equal angles give a plain rotation.
        const Point turn = m_rotation * -kRadiansPerDegree;
        linear = Transform{std::cos(turn.y), std::sin(turn.y), -std::sin(turn.x), std::cos(turn.x)} * linear;
    }
    if (m_skew != Point())
        linear =
            linear * Transform{1, std::tan(m_skew.y * kRadiansPerDegree), std::tan(m_skew.x * kRadiansPerDegree), 1};

    const Point pivot(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    // Keeps the pivot fixed under scale and rotation. With size 100 x 40, anchor 0.5, scale 2 and
    // position (10, 10), the pivot is (50, 20) and scales to (100, 40). The origin becomes (-90,
    // -30), which puts the pivot on the position; placed by corner it becomes (-40, -10), which
    // puts the pivot at (60, 30), where it would be unscaled.
    const Point origin = m_position + ((m_positionedByCorner ? pivot : Point()) - linear.apply(pivot));
    m_transform = {linear.a, linear.b, linear.c, linear.d, origin.x, origin.y};
    m_transformStale = false;
    return m_transform;
}

// Multiplies up to the root on each call; only the local matrices are cached.
Transform Node::nodeToWorldTransform() const {
    return m_parent ? m_parent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

// Colour and opacity

void Node::setColor(Color3 color) {
    m_color = color;
    Node::updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite);
}

void Node::updateDisplayedColor(Color3 parentColor) {
    m_displayedColor = {multiply(m_color.r, parentColor.r), multiply(m_color.g, parentColor.g),
                        multiply(m_color.b, parentColor.b)};
    if (m_cascadeColor)
        for (const auto& child : m_children)
            child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    m_cascadeColor = enabled;
    // When the cascade is switched off, white gives the children their own colours back.
    for (const auto& child : m_children)
        child->updateDisplayedColor(enabled ? m_displayedColor : kWhite);
}

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    Node::updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    m_displayedOpacity = multiply(m_opacity, parentOpacity);
    if (m_cascadeOpacity)
        for (const auto& child : m_children)
            child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    m_cascadeOpacity = enabled;
    for (const auto& child : m_children)
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

// Needs m_parent to be set, so attachChild calls it after linking and detachChild before
// unlinking. Where the parent does not cascade, the child already shows its own tint.
void Node::inheritTint(bool fromParent) {
    if (m_parent->m_cascadeColor)
        updateDisplayedColor(fromParent ? m_parent->m_displayedColor : kWhite);
    if (m_parent->m_cascadeOpacity)
        updateDisplayedOpacity(fromParent ? m_parent->m_displayedOpacity : 255);
}

// The tree

void Node::addChild(Node* child) {
    // A null child is passed on, so that attachChild is the one place that rejects it.
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    attachChild(child, zOrder, child ? child->m_tag : Tag::kNone);
}

// The child is linked, sorted in and tinted before it enters, so its onEnter already sees its
// final place in the tree.
void Node::attachChild(Node* child, int zOrder, int tag) {
    if (!verify(child, "A child must not be null") || !verify(!child->m_parent, "The child already has a parent"))
        return;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertInOrder(child);
    child->inheritTint(true);
    if (m_running)
        child->onEnter();
    // Tests the child again because its onEnter may have removed it or already finished its
    // transition.
    if (m_transitionFinished && child->m_running && !child->m_transitionFinished)
        child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound puts a newcomer after its equals: adding z 0 to 0, 0, 1 gives it index 2, so
    // equal children draw in the order they were added.
    const auto place =
        std::ranges::upper_bound(m_children, child->m_zOrder, {}, [](const Ref<Node>& each) { return each->m_zOrder; });
    m_children.insert(place, std::move(child));
}

// The child must be in the list, since erasing the end iterator is undefined. Callers ensure this
// by checking the parent link first.
void Node::eraseChild(const Node* child) {
    m_children.erase(std::ranges::find(m_children, child, &Ref<Node>::get));
}

void Node::detachChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this)
        return;
    // Erasing may drop the list's last reference while one of the child's own methods is still
    // running further up the stack.
    child->autorelease();
    if (child->m_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    if (child->m_parent != this) // Its exit removed it.
        return;
    // Exit and cleanup have run by now, while the child could still reach its parent.
    child->inheritTint(false);
    child->m_parent = nullptr;
    eraseChild(child);
}

void Node::detachAllChildren(bool cleanup) {
    forEachChild(*this, [&](Node& child) { detachChild(&child, cleanup); });
}

void Node::removeChildByTag(Tag tag, bool cleanup) {
    if (Node* child = findChild(tag.value))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

// With duplicate tags the first child in z order wins.
Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, [](const Ref<Node>& child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (m_parent) {
        // Keeps the node alive between leaving the list and returning to it. Setting an unchanged
        // z order still moves the node behind its equals, so it draws after them.
        Ref<Node> self = this;
        m_parent->eraseChild(this);
        m_parent->insertInOrder(std::move(self));
    }
}

// Life on stage

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback enters through attachChild, as the
    // copied list does not contain it.
    m_running = true;
    m_paused = false;
    forEachChild(*this, [this](Node& child) {
        // An earlier child's onEnter may have taken this node off stage, and then the remaining
        // children must not enter.
        if (m_running && !child.m_running)
            child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild(*this, [](Node& child) {
        if (child.m_running && !child.m_transitionFinished)
            child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit callbacks does not enter.
    m_running = false;
    m_transitionFinished = false;
    forEachChild(*this, [](Node& child) {
        if (child.m_running)
            child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::setSubtreePaused(bool paused) {
    m_paused = paused;
    for (const auto& child : m_children)
        child->setSubtreePaused(paused);
}

// Actions and schedules

Activity& Node::activity() {
    if (!m_activity)
        m_activity = std::make_unique<Activity>(*this);
    return *m_activity;
}

Action* Node::runAction(Action* action) {
    return action ? activity().run(action) : nullptr;
}

// Being an ordinary action, the pending call can be cancelled through the returned pointer, and
// stopAllActions or cleanup drops it too.
Action* Node::runAfter(float seconds, std::function<void()> call) {
    return runAction(act::sequence({act::delay(seconds), act::call(std::move(call))}));
}

void Node::stopAction(const Action* action) {
    if (m_activity)
        m_activity->stop(action);
}

void Node::stopActionByTag(Tag tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    if (m_activity)
        m_activity->stopAll();
}

Action* Node::getActionByTag(Tag tag) const {
    return m_activity ? m_activity->findByTag(tag.value) : nullptr;
}

int Node::getRunningActionCount() const {
    return m_activity ? m_activity->actionCount() : 0;
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> tick) {
    activity().schedule(name, interval, std::move(tick));
}

void Node::unschedule(std::string_view name) {
    if (m_activity)
        m_activity->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return m_activity && m_activity->isScheduled(name);
}

void Node::unscheduleAll() {
    if (m_activity)
        m_activity->unscheduleAll();
}

void Node::scheduleUpdate() {
    // Capturing this is sound because the node owns the activity that holds the callback and
    // destroys it first.
    if (!isScheduled(kUpdateSchedule))
        schedule(kUpdateSchedule, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateSchedule);
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Hides the whole subtree, and returns before the clip is pushed so that pushes and pops stay
    // paired.
    if (!m_visible)
        return;
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    if (m_clipRect)
        renderer.pushClip(*m_clipRect);
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, toWorld);
    if (m_clipRect)
        renderer.popClip();
}

} // namespace engine
