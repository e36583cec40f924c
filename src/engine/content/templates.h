#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/idle_sweep.h"
#include "engine/scene/node.h"

namespace pw {
struct XmlElement;
}

/// Screens and scene objects as data; docs/templates.md has the format.
namespace pw::Templates {

bool Exists(std::string_view path);

/// The template as it is written. Throws ContentError.
XmlElement Document(std::string_view path);

/// The template's prototype: a tree outside the scene, on which no hook runs, for Node::Clone.
/// A missing or bad template is a fault and gives none.
Ref<Node> Load(std::string_view path);

/// A new instance under `parent`, or at the top of the scene; none when the template cannot be loaded.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

/// Drops the prototype, so that the next load reads the file again. Instances stay.
void Unload(std::string_view path);

/// One idle sweep: drops the prototypes that only Instantiate has used, and that it has not for a while.
void ForgetUnused(IdleSweep::Pace pace = IdleSweep::Pace::Idle);

/// The paths of all templates.
std::vector<std::string> List();

}  // namespace pw::Templates
