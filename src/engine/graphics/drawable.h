#pragma once

#include <vector>

#include "engine/base/maths/math.h"
#include "engine/graphics/draw_list.h"

namespace pw {

class Camera;

/// Something made of flat triangles, such as a canvas. It is drawn while it is shown: after the solid
/// meshes of its camera, or over all cameras.
class Drawable {
public:
    /// Where and when it is drawn this frame.
    struct Placement {
        enum class Space {
            Overlay,  // over every camera; `matrix` leads to screen pixels
            Camera,   // by `camera` alone, hidden by no mesh; `matrix` leads to the world
            World,    // by every camera that sees `layer`, behind nearer meshes; likewise
        };

        Space space = Space::Overlay;
        const Camera* camera = nullptr;
        int layer = 0;
        int sortingOrder = 0;       // among equals the farther comes first, then the one shown first
        Mat4 matrix{1};             // from the draw list's own space
        Vec3 center{0};             // the point of that space that tells how far away it is
        bool behindMeshes = false;  // nearer meshes hide it in camera space too
    };

    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable();

    virtual Placement Place() const = 0;

    /// Adds its triangles to an empty list. `camera` is null for an overlay.
    virtual void Draw(DrawList& list, const Camera* camera) = 0;

    /// Those that are shown, in the order they were shown.
    static const std::vector<Drawable*>& Shown();

protected:
    void SetShown(bool shown);

private:
    bool shown_ = false;
};

}  // namespace pw
