/*
 * Draws a sprite as one quad, placed by its node's matrix or turned to the camera. LocalRect()
 * sets the size and pivot for both drawing and bounds.
 */
#include "engine/world/renderers/sprite_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(GetNode().WorldMatrix());
}

void SpriteRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("pivot", pivot);
    fields("billboard", billboard);
}

void SpriteRenderer::Draw(DrawList& list, const Camera* camera) {
    if (!sprite) return;
    Mat4 matrix = GetNode().DrawMatrix();
    if (billboard) {
        const Vec3 scale = GetNode().WorldScale();
        // The camera's axes replace the node's, which held its scale, so that is put back in.
        matrix[0] = Vec4(camera->GetNode().Right() * scale.x, 0);
        matrix[1] = Vec4(camera->GetNode().Up() * scale.y, 0);
    }
    Prepare(list);
    list.SetTransform(matrix);
    list.AddQuad(sprite.GetTexture(), LocalRect());
}

Rect SpriteRenderer::LocalRect() const {
    // A 200 by 100 sprite without a size becomes 2 by 1; pivot 0.5 then spans -1 to 1 across.
    const Vec2 extent = size == Vec2(0) ? sprite.Size() / kUnitsPerMetre : size;
    return Rect::Between(-pivot * extent, (1.f - pivot) * extent);
}

}  // namespace pw
