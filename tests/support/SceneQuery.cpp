/*
 * Answers questions about the running scene by walking its node tree from the scene downwards. The
 * walk drops a hidden node with all below it and yields parents before children, which the
 * searches rely on for drawing order. Classes are matched by name through the run-time type
 * information, so a caller needs no C++ type. Whether a text or button counts as on screen depends
 * on the clip rectangles above it and on the window.
 */
#include "support/SceneQuery.h"

#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <tuple>
#include <typeindex>
#include <unordered_map>

namespace support {
namespace {

using engine::Node;

constexpr std::string_view kDialogClass = "OVLayerModal";

// Demangling is slow and names are asked for at every node, so each type is worked out once. The
// returned reference stays good because an unordered_map does not move its elements when it grows.
const std::string& cachedNameOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
        std::string_view name = full.get();
        // Template arguments go first, because they may hold colons of their own: a::B<c::D>
        // becomes a::B and then B. Without any colon rfind gives npos, and npos + 1 is 0, so the
        // whole name stays.
        name = name.substr(0, name.find('<'));
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

// Climbs the inheritance tree as the Itanium C++ ABI stores it: one kind of type information for a
// single plain base, another for several or virtual bases. A class without bases is neither, which
// ends the climb.
bool derivesFrom(const std::type_info& type, std::string_view className) {
    if (cachedNameOf(type) == className)
        return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return derivesFrom(*single->__base_type, className);
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = several->__base_info;
        return std::any_of(bases, bases + several->__base_count,
                           [&](const auto& base) { return derivesFrom(*base.__base_type, className); });
    }
    return false;
}

void collectVisible(Node* node, std::vector<Node*>& found) {
    if (!node || !node->isVisible())
        return;
    found.push_back(node);
    for (const auto& child : node->getChildren())
        collectVisible(child, found);
}

/// How many steps below the nearest node of the class this one lies; nothing when it is in none.
std::optional<int> depthIn(const Node* node, std::string_view className) {
    // A node that is itself of the class has depth 0.
    for (int depth = 0; node; node = node->getParent(), ++depth)
        if (isOfClass(*node, className))
            return depth;
    return std::nullopt;
}

// Climbs to the ancestor that is a direct child of the scene, then looks for a visible dialog
// among the siblings after it. A dialog does not cover itself, but a later one covers it. The
// scene itself is not among its own children and so counts as uncovered.
bool isUnderDialog(const Node* node) {
    const Node* scene = engine::Director::instance().getRunningScene();
    while (node->getParent() && node->getParent() != scene)
        node = node->getParent();
    const auto& siblings = scene->getChildren();
    const auto place = std::ranges::find(siblings, node, &engine::Ref<Node>::get);
    return place != siblings.end() && std::any_of(place + 1, siblings.end(), [](const auto& sibling) {
               return sibling->isVisible() && isOfClass(*sibling, kDialogClass);
           });
}

/// Whether some of the rectangle is inside the window and inside all that clips the node.
bool showsThrough(const Node* node, engine::Rect area) {
    // The area is in window coordinates and stays the same on the way up, while each ancestor with
    // a clip rectangle can rule it out.
    for (; node; node = node->getParent())
        if (node->getClipRect() && !node->getClipRect()->intersects(area))
            return false;
    return engine::Rect({}, engine::winSize()).intersects(area);
}

bool isPressable(const engine::MenuItem& item) {
    const auto* menu = dynamic_cast<const engine::Menu*>(item.getParent());
    // The rectangle has no size, so the button's middle decides: one that is scrolled half out of
    // a list counts while its centre is still inside.
    return menu && menu->isTouchEnabled() && item.isEnabled() && showsThrough(&item, {centerOf(item), {}});
}

std::optional<std::string> textOf(const Node& node) {
    std::string text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        text = label->getString();
    else if (const auto* letters = dynamic_cast<const engine::BitmapLabel*>(&node))
        text = letters->getString();
    else if (const auto* field = dynamic_cast<const engine::EditBox*>(&node))
        text = field->getText();
    if (text.empty() || node.getDisplayedOpacity() == 0 ||
        !showsThrough(&node, node.nodeToWorldTransform().apply(engine::Rect({}, node.getContentSize()))))
        return std::nullopt;
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The depth grows just below nodes that print something, so plain containers leave no gap in the
// indentation. From a start at depth 1, a layer gets two blanks, a button in it four and the
// button's text six. Menus are layers too, but are passed over because their buttons tell enough.
void describe(const Node& node, int depth, std::string& out) {
    if (!node.isVisible())
        return;
    const engine::Point center = centerOf(node);
    const std::string indent(2 * static_cast<std::size_t>(depth), ' ');
    if (const auto text = textOf(node)) {
        out += fmt::format("{}\"{}\"\n", indent, *text);
        return; // Its children are its outline or shadow.
    }
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        out += fmt::format("{}button {} at {:.0f} {:.0f}{}\n", indent, node.getTag(), center.x, center.y,
                           isPressable(*item) ? "" : " (out of reach)");
        ++depth;
    } else if (dynamic_cast<const engine::Layer*>(&node) && !dynamic_cast<const engine::Menu*>(&node)) {
        out += fmt::format("{}{}\n", indent, classNameOf(typeid(node)));
        ++depth;
    }
    for (const auto& child : node.getChildren())
        describe(*child, depth, out);
}

} // namespace

std::string classNameOf(const std::type_info& type) {
    return cachedNameOf(type);
}

bool isOfClass(const Node& node, std::string_view className) {
    return derivesFrom(typeid(node), className);
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    collectVisible(engine::Director::instance().getRunningScene(), found);
    return found;
}

Node* findVisible(std::string_view className) {
    const std::vector<Node*> nodes = visibleNodes();
    // Searched from the back, since the last node in drawing order lies on top. Of two nested
    // nodes of the class, the inner one is found.
    const auto last =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return isOfClass(*node, className); });
    return last == nodes.rend() ? nullptr : *last;
}

Node* findOnTop(std::string_view className) {
    Node* node = findVisible(className);
    return node && !engine::Director::instance().isChangingScene() && !isUnderDialog(node) ? node : nullptr;
}

engine::Point centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

std::vector<engine::MenuItem*> findButtons(std::string_view className, int tag) {
    std::vector<engine::MenuItem*> buttons;
    for (Node* node : visibleNodes()) {
        auto* item = node->getTag() == tag ? dynamic_cast<engine::MenuItem*>(node) : nullptr;
        if (item && isPressable(*item) && depthIn(item, className))
            buttons.push_back(item);
    }
    // Heights grow upwards, hence the minus sign. At equal depth, buttons at (200, 300), (50, 200)
    // and (100, 300) come out as (100, 300), (200, 300), (50, 200). Full ties keep their drawing
    // order.
    std::ranges::stable_sort(buttons, {}, [&](const Node* item) {
        const engine::Point center = centerOf(*item);
        return std::tuple(depthIn(item, className), -center.y, center.x);
    });
    return buttons;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : visibleNodes())
        if (auto text = textOf(*node))
            texts.push_back(std::move(*text));
    return texts;
}

// The part has to lie within a single text, and a line break in the label must be given as a
// blank, because textOf has replaced it.
bool isTextVisible(std::string_view part) {
    return std::ranges::any_of(visibleTexts(),
                               [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string describeScene() {
    std::string out;
    if (const Node* scene = engine::Director::instance().getRunningScene())
        describe(*scene, 1, out);
    // The placeholder covers both a missing scene and one in which nothing is worth a line.
    return out.empty() ? "  (nothing)\n" : out;
}

} // namespace support
