#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// How the robot names nodes: "Template/Path:Child/Path" within the template's newest instance, a template
/// path alone, or a scene path from "/". A step "#2" is the third child.
namespace pw::NodePath {

/// None where there is no such node; it need not be active.
Ref<Node> Find(std::string_view path);

/// A path that finds this very node.
std::string Of(Node& node);

}  // namespace pw::NodePath
