#pragma once

#include <string>
#include <vector>

#include "engine/ui/pictures/graphic.h"

namespace pw {

class Camera;

/// A line or a set of dots whose width is in screen pixels, however far away its points are.
class VectorLine final : public Graphic {
public:
    enum class Kind { Continuous, Points };

    /// A line on a new node, under `parent` or else directly on the shared canvas.
    static Ref<VectorLine> Create(std::string name, Kind kind, float width, Ref<Node> parent = nullptr);

    /// The canvas that new lines go on: the one set, else an overlay made on first use.
    static Canvas& SharedCanvas();
    static void SetSharedCanvas(Ref<Canvas> canvas);

    /// Puts the shared canvas into that camera's view, where meshes nearer than its plane hide it.
    static void SetCanvasCamera(Ref<Camera> camera);

    /// Screen points, or with `inWorld` points as the canvas's camera (else the main one) sees them.
    std::vector<Vec3> points;
    bool inWorld = false;

    /// For each dot or segment. Those beyond their ends are white, and have the line's own width.
    std::vector<Color> colors;
    std::vector<float> widths;

    /// Works out where it lies on the screen, where it stays until the next call.
    void Redraw();

    void Draw(DrawList& list) override;

private:
    void AddDot(size_t index, const Camera* camera);
    void AddSegment(size_t index, const Camera* camera);
    void AddStroke(size_t index, Vec2 from, Vec2 to);

    Kind kind_ = Kind::Continuous;
    float width_ = 1;
    std::vector<DrawVertex> quads_;
};

}  // namespace pw
