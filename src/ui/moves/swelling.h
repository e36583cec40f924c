#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pw {

/// A popup's number: from its parent's anchor it swells and shrinks back, while it starts to rise by so
/// much. The tween given ends with the swelling, before the rise does.
Tween SwellAndRise(Ref<Node> label, float rise);

}  // namespace pw
