#pragma once

#include "engine/graphics/pictures/sprite.h"
#include "engine/world/renderers/flat_renderer.h"

namespace pw {

/// A sprite in the world, in its node's XY plane or turned to face each camera.
class SpriteRenderer final : public FlatRenderer {
public:
    /// Canvas units to one unit of the node, where no size is given.
    static constexpr float kUnitsPerMetre = 100;

    Sprite sprite;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    bool billboard = false;

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list, const Camera* camera) override;
    Rect LocalRect() const;
};

}  // namespace pw
