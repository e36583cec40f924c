#pragma once

#include <optional>

#include "engine/scene/node.h"

/// Where a finger must go to reach a node, by the real hit test.
namespace pw::Aim {

/// A screen point at which a tap goes to the node: its middle where that is free, else another on it.
std::optional<Vec2> At(Node& node);

/// Whether it is a button or a field that would answer a tap, were nothing in the way.
bool IsTarget(Node& node);

/// Centres the node in every scroll view that carries it; tells whether there is one.
bool ScrollIntoView(Node& node);

}  // namespace pw::Aim
