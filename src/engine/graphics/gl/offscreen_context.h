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

    /// Ends the display that the contexts share, and stops the driver's threads, if no context is left;
    /// for the end of a process. A context made afterwards opens the display again.
    static void EndDisplay();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace pw::gl
