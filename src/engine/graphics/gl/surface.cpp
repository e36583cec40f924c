/*
 * Keeps a picture in a plain texture and, once an anti-aliased pass wants several samples, also in
 * a multisampled buffer; `inMultisampled_` tells which of the two was bound last. `Bind` flushes
 * the painter, switches buffers and carries the colour across when asked to. Filtering, reading
 * back and presenting all work from the plain texture: `Filter` calls `Finish` itself, while
 * `ReadInto` and `Present` rely on the caller having done so.
 */
#include "engine/graphics/gl/surface.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pw::gl {
namespace {

// Acts on whichever framebuffer is bound, so callers bind theirs first. With 0 samples the storage
// is an ordinary single-sampled one.
void Attach(GLenum attachment, GLuint buffer, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireComplete(IVec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", size.x, size.y));
}

}  // namespace

Surface::Surface(IVec2 size, int samples) : size_(size), samples_(samples), color_(MakeTexture(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    RequireComplete(size);
}

void Surface::Bind(Painter& painter, bool antiAliased, bool keep) {
    // Triangles still in the batch belong to the buffer bound so far, so they are drawn before the
    // target changes.
    painter.Flush();
    const bool wanted = antiAliased && samples_ > 1;
    // The exchange stands left of `&&` so that the flag is updated even when nothing is kept.
    const bool moves = std::exchange(inMultisampled_, wanted) != wanted && keep;
    if (wanted) {
        BindMultisampled();
        if (moves) PaintPlainCopy(painter);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    if (antiAliased && !depth_) AddDepth();
    if (!moves) return;
    // Binding the read side alone leaves `frame_` as the target, and the blit averages the samples
    // into it. Depth is not carried over.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->frame);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Without a depth buffer every fragment passes the depth test, just as against one that is only ever
// cleared, which the plain buffer is while meshes go to the multisampled one.
void Surface::AddDepth() {
    Attach(GL_DEPTH_ATTACHMENT, depth_.emplace(), GL_DEPTH_COMPONENT24, size_, 0);
    RequireComplete(size_);
    // New storage has undefined content, and glClear skips depth while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Surface::BindMultisampled() {
    if (multisampled_) return glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->frame);
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more than the driver's limit is a GL error. `samples_` keeps the number
    // requested, so `Is` still matches: with 8 wanted and 4 possible, 4 are used and `Is(size, 8)`
    // holds.
    const int samples = std::min(samples_, most);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace(Multisampled()).frame);
    Attach(GL_COLOR_ATTACHMENT0, multisampled_->color, GL_RGBA8, size_, samples);
    Attach(GL_DEPTH_ATTACHMENT, multisampled_->depth, GL_DEPTH_COMPONENT24, size_, samples);
    RequireComplete(size_);
}

// GL cannot copy into a multisampled buffer, only draw into it.
void Surface::PaintPlainCopy(Painter& painter) {
    // One triangle reaching past the picture covers it without a diagonal seam; its uv runs from 0
    // to 1 over the visible part.
    const Texel white = Texel::Of({});
    const DrawList::Vertex covering[] = {
        {{-1, -1, 0}, {0, 0}, white}, {{-1, 3, 0}, {0, 2}, white}, {{3, -1, 0}, {2, 0}, white}};
    // The default view has an identity matrix, so the corners are clip coordinates. This replaces
    // any view set before `Bind`.
    painter.SetView({.pixels = Rect::Between({0, 0}, size_)});
    painter.AddBackdrop(covering, color_);
    painter.Flush();
}

// Clears the bound buffer without flushing, so it belongs after `Bind` and before new triangles
// are added.
void Surface::Clear(const Rect& pixels, std::optional<Color> color) {
    if (pixels != Rect::Between({0, 0}, size_)) glEnable(GL_SCISSOR_TEST);
    glScissor(int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height));
    // Colours are stored premultiplied: red 1 with alpha 0.5 is cleared to 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Surface::Filter(Painter& painter, const Rect& pixels, const Material& material) {
    if (pixels.Empty()) return;
    Finish(painter);
    const IVec2 low = pixels.Min(), high = pixels.Max(), size = high - low;
    // Drawing may not sample the texture it writes to, hence a copy, which is kept for the next
    // filter of the same size.
    if (!copy_ || copy_->size != size) copy_ = Copy{size, {}, MakeTexture(size)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_->frame);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy_->color, 0);
    // Turned over, so that its first row is the top one as in every texture.
    glBlitFramebuffer(low.x, low.y, high.x, high.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    painter.Cover(pixels, copy_->color, material);
}

void Surface::ReadInto(Texture& texture) const {
    std::vector<Texel> texels(size_t(size_.x) * size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // GL's first row is the bottom one: of 100 rows, y = 0 is written to row 99.
    for (int y = 0; y < size_.y; ++y)
        texture.Write({0, size_.y - 1 - y, size_.x, 1},
                      std::span(texels).subspan(size_t(y) * size_.x, size_.x));
}

void Surface::Present(const Rect& pixels, Color bars) const {
    const IVec2 low = pixels.Min(), high = pixels.Max();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // At equal size each pixel is copied as it is; otherwise it is smoothed.
    glBlitFramebuffer(0, 0, size_.x, size_.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      high - low == size_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace pw::gl
