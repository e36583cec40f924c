#pragma once

#include <optional>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/gl/painter.h"

namespace pw::gl {

/// A picture being drawn. Only passes with meshes pay for several samples a pixel, and for depth: the
/// picture moves between a plain and a multisampled buffer as the passes need.
class Surface {
public:
    Surface(IVec2 size, int samples);

    bool Is(IVec2 size, int samples) const { return size == size_ && samples == samples_; }

    /// Makes it the target of drawing. What it showed is lost unless `keep` is set.
    void Bind(Painter& painter, bool antiAliased, bool keep);

    /// Wipes the depth, and the colour if one is given.
    void Clear(const Rect& pixels, std::optional<Color> color);

    /// Replaces those pixels by what the material makes of them.
    void Filter(Painter& painter, const Rect& pixels, const Material& material);

    /// Ends the drawing; what follows needs it.
    void Finish(Painter& painter) { Bind(painter, false, true); }

    void ReadInto(Texture& texture) const;

    /// Copies it into an area of the window, which is otherwise filled with `bars`.
    void Present(const Rect& pixels, Color bars) const;

private:
    struct Multisampled {
        Framebuffer frame;
        Renderbuffer color, depth;
    };

    /// What a filter reads while it writes the picture.
    struct Copy {
        IVec2 size;
        Framebuffer frame;
        TextureObject color;
    };

    void AddDepth();
    void BindMultisampled();
    void PaintPlainCopy(Painter& painter);

    IVec2 size_;
    int samples_;
    Framebuffer frame_;
    TextureObject color_;
    std::optional<Renderbuffer> depth_;  // made once meshes are drawn without anti-aliasing
    std::optional<Multisampled> multisampled_;
    std::optional<Copy> copy_;
    bool inMultisampled_ = false;
};

}  // namespace pw::gl
