#pragma once

namespace pw::gl {

/// A GL context that needs no display, current for as long as it lives.
class OffscreenContext {
public:
    /// Throws where the machine has no OpenGL ES 3.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace pw::gl
