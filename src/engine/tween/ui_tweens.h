#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/pictures/image.h"

namespace pw {

/// The alpha of the node's canvas group, else of its graphic. A node with neither gets a group when set.
float OpacityOf(const Node& node);
void SetOpacity(Node& node, float alpha);

/// Each is owned by its first argument.
namespace Tweens {

Tween Fade(Ref<Node> node, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);

}  // namespace Tweens
}  // namespace pw
