#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

/// A smooth band through points of its node's space: a road, a river, the edge of a landscape. The first
/// and the last point only steer its ends.
///
/// `widths` and `colors` list its coats from the lowest up. A `dash` wider than 0 adds a broken centre line
/// in the graphic's own colour.
class MapStroke final : public Graphic {
public:
    MapStroke() { SetHitTarget(false); }

    void SetPoints(std::vector<Vec2> points);

    /// From a point of its node's space to its edge; negative on the band.
    float DistanceTo(Vec2 point) const;

    Rect Extent() const override { return extent_; }
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Trace(); }
    void Trace();
    void AddCoat(float width, Color color, size_t stride);
    float HalfWidth() const { return widths_.empty() ? 0 : widths_.front() / 2; }

    std::vector<Vec2> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
    float dash_ = 0;

    std::vector<Vec2> line_;  // the curve in short steps, and one step beyond each end
    Rect extent_;
    std::vector<DrawVertex> quads_;  // made when it is first drawn
};

}  // namespace pw
