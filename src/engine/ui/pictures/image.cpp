/*
 * Draws a sprite or a plain colour from triangles that are kept between frames. Draw gathers what
 * shapes them into an ImageShape and calls Triangulate only when that differs from the last one
 * drawn. Setters that change what Measure answers request a layout; the others just take effect at
 * the next Draw.
 */
#include "engine/ui/pictures/image.h"

#include <algorithm>

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(Image);

void Image::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    RequestLayout();
}

void Image::SetType(ImageType type) {
    type_ = type;
    RequestLayout();
}

// Written so that a NaN fails the comparison and becomes 0.
void Image::SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

void Image::SetNativeSize() {
    if (sprite_) GetNode().Rect().SetSize(sprite_.Size() * spriteScale_);
}

void Image::OnCreate() {
    // The exchange clears the flag, so the template's wish is carried out once.
    if (std::exchange(native_, false)) SetNativeSize();
}

void Image::Draw(DrawList& list) {
    const ImageShape shape{.rect = Area(),
                           .spriteSize = sprite_ ? sprite_.Size() : Vec2(0),
                           .border = sprite_ ? sprite_.Border() : SpriteBorder(),
                           .spriteScale = spriteScale_,
                           .type = type_,
                           .keepAspect = keepAspect_,
                           .fillFrom = fillFrom_,
                           .fill = fill_,
                           .top = top_,
                           .bottom = bottom_};
    if (shape != drawn_) Triangulate(drawn_ = shape, triangles_);
    // Colour and texture are applied here, outside the shape, so changing them costs no new
    // triangles.
    list.SetTint(list.Tint() * GetColor());
    list.AddTriangles(sprite_.GetTexture(), triangles_);
}

LayoutSizes Image::Measure(int axis) {
    if (!sprite_) return {};
    const SpriteBorder border = sprite_.Border();
    const Vec2 ends{border.left + border.right, border.top + border.bottom};
    // A sliced sprite can stretch its middle, so it asks only for its borders: 12 left and 12
    // right at a scale of 1 prefer a width of 24.
    const bool stretches = type_ == ImageType::Sliced && ends != Vec2(0);
    return {.preferred = (stretches ? ends : sprite_.Size())[axis] * spriteScale_};
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite_);
    fields("type", type_);
    fields("spriteScale", spriteScale_);
    fields("keepAspect", keepAspect_);
    fields("native", native_);
    fields("fill", fill_);
    fields("fillFrom", fillFrom_);
    fields("top", top_);
    fields("bottom", bottom_);
}

}  // namespace pw
