#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"
#include "engine/scene/node.h"

namespace pw {

class Robot;

/// The text of the field or label on the node.
std::optional<std::string> TextOn(const Node& node);

/// A point as [x, y, z].
Json PointJson(Vec3 point);

/// What the "node" command tells of a node.
Json ReportOn(Node& node, Robot& robot);

}  // namespace pw
