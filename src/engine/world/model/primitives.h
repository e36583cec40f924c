#pragma once

#include <string_view>

#include "engine/content/xml.h"
#include "engine/world/mesh.h"

namespace pw {

/// The painted shape that one element of a model stands for. `alsoAllowed` names the attributes that
/// the caller reads. Throws ContentError.
Mesh ReadPrimitive(const XmlElement& element, std::string_view alsoAllowed);

/// A number of sides, rings or copies; one below `least` or beyond reason fails.
int CountOf(const XmlElement& element, std::string_view attribute, int fallback, int least);

/// 0, 1 or 2 for "x", "y" or "z"; anything else fails.
int AxisOf(const XmlElement& element, std::string_view name);

}  // namespace pw
