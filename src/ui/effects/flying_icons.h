#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Image;
class Label;

namespace UITween {

/// Up to ten copies of the icon appear above it within a second and fly into it; then the label counts
/// up, and `done` runs. Nothing happens unless the number grows.
void AddDiamond(Ref<Image> icon, Ref<Label> label, int oldNum, int newNum, Action done = {});

}  // namespace UITween
}  // namespace pw
