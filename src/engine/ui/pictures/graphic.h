#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas/canvas_part.h"
#include "engine/ui/layout/layout.h"

namespace pw {

/// Something that a canvas draws in its node's rectangle and that the pointer can hit. By itself it draws
/// nothing, and so is an invisible target.
class Graphic : public CanvasPart, public LayoutSource {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Whether the pointer can hit it, however transparent it is.
    bool HitTarget() const { return hitTarget_; }
    void SetHitTarget(bool target) { hitTarget_ = target; }

    /// Null is the ordinary look.
    const MaterialPtr& GetMaterial() const { return look_.material; }
    void SetMaterial(MaterialPtr material) { look_.material = std::move(material); }

    /// The nearest canvas on its node or above it.
    Ref<Canvas> GetCanvas() const;

    /// Greater is drawn later within its outermost canvas, whether scrolled away or not; -1 when it is not
    /// drawn. The depths of a canvas are worked out together, and again only once the tree has changed.
    int DrawDepth() const;

    /// Its node's rectangle, in the node's own space.
    Rect Area() const;

    /// The area, grown by the hit padding.
    Rect HitArea() const;

    /// What it may draw on or be hit in, in its node's own space.
    virtual Rect Extent() const { return HitArea(); }

    /// Adds its triangles in the node's own space, in its own colour. Transform, clip, material and the
    /// tint of the groups above are set.
    virtual void Draw(DrawList&) {}

    LayoutSizes Measure(int /*axis*/) override { return {}; }
    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

protected:
    void OnEnable() override { RequestLayout(); }
    void OnDisable() override { RequestLayout(); }

    /// To be called when what Measure gives has changed.
    void RequestLayout();

private:
    /// A material as a template writes it: a shading, or "additive".
    struct Look {
        MaterialPtr material;
    };
    friend void ParseField(std::string_view text, Look& look);

    friend struct DepthFinder;

    Color color_;
    bool hitTarget_ = true;
    float hitPadding_ = 0;
    Look look_;
    mutable int depth_ = -1;
    mutable uint64_t depthRevision_ = 0;  // of the tree, when `depth_` was found
};

}  // namespace pw
