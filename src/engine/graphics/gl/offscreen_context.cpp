#include "engine/graphics/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pw::gl {
namespace {

/// The display outlives the contexts, which come and go with each run of the engine.
struct SharedDisplay {
    bool open = false;
    int contexts = 0;
};

SharedDisplay& Shared() {
    static SharedDisplay display;
    return display;
}

EGLDisplay Surfaceless() { return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr); }

/// Ending the display unloads the driver, whose globals still hold some of its allocations. Kept loaded,
/// as it would be until the process ends anyway, the driver can still be read and named by a leak checker.
void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

OffscreenContext::OffscreenContext() {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display_ = Surfaceless();
    if (display_ && eglInitialize(display_, nullptr, nullptr)) {
        Shared().open = true;
        if (eglBindAPI(EGL_OPENGL_ES_API))
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        if (context_) eglDestroyContext(display_, context_);
        throw std::runtime_error("cannot draw: OpenGL ES 3 is not available");
    }
    ++Shared().contexts;
}

// The display stays open: ending it stops the driver, which the next run would have to start again.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    --Shared().contexts;
}

void OffscreenContext::EndDisplay() {
    SharedDisplay& display = Shared();
    if (display.contexts > 0 || !std::exchange(display.open, false)) return;
    KeepLoadedLibraries();
    eglTerminate(Surfaceless());
    eglReleaseThread();
}

}  // namespace pw::gl
