#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/ui/pictures/graphic.h"
#include "engine/ui/pictures/image_shape.h"

namespace pw {

/// A sprite, or without one a plain colour, over its node's rectangle.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    ImageType Type() const { return type_; }
    void SetType(ImageType type);

    bool KeepAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keep) { keepAspect_ = keep; }

    /// The part that is shown, kept from 0 to 1.
    float Fill() const { return fill_; }
    void SetFill(float fill);
    void SetFillFrom(FillFrom from) { fillFrom_ = from; }

    /// Tints that multiply the colour at the top and bottom edges.
    void SetGradient(Color top, Color bottom) { top_ = top, bottom_ = bottom; }

    /// Gives the node the size of the sprite.
    void SetNativeSize();

    void Draw(DrawList& list) override;
    LayoutSizes Measure(int axis) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Sliced;
    float spriteScale_ = 1;
    bool keepAspect_ = false;
    bool native_ = false;
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    Color top_, bottom_;

    ImageShape drawn_;
    std::vector<DrawVertex> triangles_;  // of drawn_
};

}  // namespace pw
