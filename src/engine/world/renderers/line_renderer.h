#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/world/renderers/flat_renderer.h"

namespace pw {

/// The base of the renderers that draw a band through some points, turned to face the viewer.
class RibbonRenderer : public FlatRenderer {
public:
    float startWidth = 1, endWidth = 1;  // in world units
    Color startColor, endColor;
    Sprite sprite;  // stretched from its left at the start to its right at the end

    Bounds WorldBounds() const final;
    void Describe(Fields& fields) override;

protected:
    virtual int PointCount() const = 0;
    virtual Vec3 WorldPoint(int index) const = 0;

private:
    /// A cut across the band.
    struct Edge {
        Vec3 left, right;
        float along;  // from 0 at the start to 1 at the end
    };

    void Draw(DrawList& list, const Camera* camera) final;
    Edge EdgeAt(int index, Vec3 viewDirection) const;
    void AddStretch(DrawList& list, const Edge& from, const Edge& to) const;
};

/// A band through fixed points of its node's space.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> points;

    void Describe(Fields& fields) override;

private:
    int PointCount() const override { return static_cast<int>(points.size()); }
    Vec3 WorldPoint(int index) const override;
};

/// A band from its node back along the way that it came.
class TrailRenderer final : public RibbonRenderer {
public:
    float lifetime = 1;  // how long a point of the way stays
    float step = 0.1f;   // the least distance between two

    void Clear() { way_.clear(); }
    void Describe(Fields& fields) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateFrame() override;
    int PointCount() const override { return static_cast<int>(way_.size()) + 1; }
    Vec3 WorldPoint(int index) const override;

    std::vector<Mark> way_;  // the oldest first
};

}  // namespace pw
