#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/maths/color.h"

namespace pw {

/// A tree of sprites with its clips, from a file under `skeletons/`.
struct Skeleton {
    struct Bone {
        std::string name;
        Sprite sprite;
        Color color;
        Vec2 at, size, pivot, scale;  // `at` counts from the parent's pivot
        float angle = 0, alpha = 1;
        bool active = true;
        std::vector<Bone> children;
    };

    std::vector<Bone> bones;
    ClipSet set;

    /// How long a change of clip blends.
    float fadeSeconds = 0;

    /// Throws ContentError.
    static std::shared_ptr<const Skeleton> Load(std::string_view path);
};

void ParseField(std::string_view path, std::shared_ptr<const Skeleton>& skeleton);

}  // namespace pw
