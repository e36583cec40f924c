#include "engine/ui/pictures/graphic.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"

namespace pw {

PW_COMPONENT(Graphic);

/// Tells every graphic of a canvas its depth, so that a hit test that sorts many asks no more walks.
struct DepthFinder final : CanvasWalk {
    explicit DepthFinder(uint64_t revision) : CanvasWalk(true), revision(revision) {}

    void Visit(Graphic& graphic, const CanvasState&, int depth) override {
        graphic.depth_ = depth;
        graphic.depthRevision_ = revision;
    }

    uint64_t revision;
};

void ParseField(std::string_view text, Graphic::Look& look) {
    const auto material = std::make_shared<Material>();
    if (EqualIgnoringCase(text, "additive"))
        material->blending = Blending::Additive;
    else if (!text.empty())
        ParseField(text, material->shading);
    look.material = text.empty() ? nullptr : material;
}

Ref<Canvas> Graphic::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

// Scrolling leaves the order as it is, and so does not count as a change.
int Graphic::DrawDepth() const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return -1;
    Canvas& root = canvas->Root();
    const uint64_t revision = Node::TreeRevision();
    if (std::exchange(root.DepthsRevision(), revision) != revision) DepthFinder(revision).Run(root.GetNode());
    return depthRevision_ == revision ? depth_ : -1;
}

Rect Graphic::Area() const { return GetNode().Rect().Local(); }

Rect Graphic::HitArea() const {
    const Rect area = Area();
    return Rect::Between(area.Min() - hitPadding_, area.Max() + hitPadding_);
}

void Graphic::Describe(Fields& fields) {
    fields("color", color_);
    fields("hit", hitTarget_);
    fields("hitPadding", hitPadding_);
    fields("material", look_);
}

void Graphic::RequestLayout() { Layout::Request(GetNode()); }

}  // namespace pw
