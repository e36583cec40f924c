#include "engine/ui/pictures/graphic.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"

namespace pw {

PW_COMPONENT(Graphic);

namespace {

struct DepthFinder final : CanvasWalk {
    void Visit(Graphic& graphic, const CanvasState&, int depth) override {
        if (&graphic == wanted) found = depth;
    }

    const Graphic* wanted = nullptr;
    int found = -1;
};

}  // namespace

void ParseField(std::string_view text, Graphic::Look& look) {
    const auto material = std::make_shared<Material>();
    if (EqualIgnoringCase(text, "additive"))
        material->blending = Blending::Additive;
    else if (!text.empty())
        ParseField(text, material->shading);
    look.material = text.empty() ? nullptr : material;
}

Ref<Canvas> Graphic::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

int Graphic::DrawDepth() const {
    DepthFinder finder;
    finder.wanted = this;
    if (const Ref<Canvas> canvas = GetCanvas()) finder.Run(canvas->Root().GetNode());
    return finder.found;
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
