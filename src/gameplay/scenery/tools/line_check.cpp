#include "engine/platform/display/screen.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/vector_line.h"

namespace pw {

/// A developer's check of vector lines: draws one with a corner, from the middle of the screen.
class Line final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("canvas", canvas);
        fields("lineTrans", lineTrans);
    }

private:
    void OnStart() override {
        VectorLine::SetSharedCanvas(canvas);
        const Ref<VectorLine> line =
            VectorLine::Create("LineTest", VectorLine::Kind::Continuous, 2, lineTrans);
        const Vec3 middle(Screen::Size() / 2, 0);
        line->points = {middle, middle + Vec3(0, 100, 0), middle - Vec3(500, 0, 0)};
        line->Redraw();
    }

    Ref<Canvas> canvas;
    Ref<Node> lineTrans;
};

PW_COMPONENT(Line);

}  // namespace pw
