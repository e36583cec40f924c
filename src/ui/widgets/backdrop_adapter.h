#pragma once

#include "engine/scene/node.h"

namespace pw {

class Image;

/// Scales a backdrop by how much taller than the design the screen is.
class SceneBGAdapter final : public Component {
public:
    static constexpr float width = 750, height = 1334;

    static void ChangeBGSize(Ref<Image> bg);
};

}  // namespace pw
