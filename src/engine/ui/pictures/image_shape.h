#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures/sprite.h"

namespace pw {

/// How a sprite covers its rectangle. Sliced is the same as Plain for a sprite without a border.
PW_ENUM(ImageType, Sliced, Plain, Tiled);

/// Where a partly filled image grows from. The round ones start at twelve o'clock.
PW_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// All that decides an image's triangles.
struct ImageShape {
    Rect rect;
    Vec2 spriteSize{0};  // zero without a sprite
    SpriteBorder border;
    float spriteScale = 1;  // of the border and of the tiles
    ImageType type = ImageType::Sliced;
    bool keepAspect = false;
    FillFrom fillFrom = FillFrom::Left;
    float fill = 1;
    Color top, bottom;

    bool operator==(const ImageShape&) const = default;
};

/// Replaces `triangles` by those of the shape, three vertices to each.
void Triangulate(const ImageShape& shape, std::vector<DrawVertex>& triangles);

}  // namespace pw
