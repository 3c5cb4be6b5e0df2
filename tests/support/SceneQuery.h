#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <typeinfo>
#include <vector>

// What a player would see in the running scene. Classes go by their C++ names without namespaces, and a base class's
// name finds the derived ones too.
namespace support {

std::string classNameOf(const std::type_info& type);
bool isOfClass(const engine::Node& node, std::string_view className);

/// The visible nodes of the running scene, in drawing order.
std::vector<engine::Node*> visibleNodes();

/// The last drawn visible node of the class; null when there is none.
engine::Node* findVisible(std::string_view className);

/// The same, unless a dialog lies above it or the scene is changing.
engine::Node* findOnTop(std::string_view className);

/// The middle of the node's content, in window coordinates.
engine::Point centerOf(const engine::Node& node);

/// The buttons with the tag that a finger could press now in the nodes of the class: the shallowest first, then as
/// one reads, from the top left.
std::vector<engine::MenuItem*> findButtons(std::string_view className, int tag);

/// What the labels and text fields on screen say, each with its lines joined by blanks.
std::vector<std::string> visibleTexts();
bool isTextVisible(std::string_view part);

/// The layers, buttons and texts on screen, as an indented list.
std::string describeScene();

} // namespace support
