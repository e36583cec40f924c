/*
 * Checks that EndDisplay leaves the EGL display open while a context lives, and that a later
 * context can open it again.
 */
#include "engine/graphics/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <gmock/gmock.h>

namespace pw::gl {
namespace {

// EGL hands out the same display for the same arguments, and its version string is null unless the
// display is initialised.
bool DisplayIsOpen() {
    return eglQueryString(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr),
                          EGL_VERSION);
}

TEST(OffscreenContexts, TheDisplayEndsOnlyWhenNoContextIsLeftAndOpensAgainForTheNext) {
    {
        OffscreenContext context;
        OffscreenContext::EndDisplay();
        EXPECT_TRUE(DisplayIsOpen());
        EXPECT_NE(glGetString(GL_VERSION), nullptr);
    }
    OffscreenContext::EndDisplay();
    EXPECT_FALSE(DisplayIsOpen());
    // Ending twice must do no harm.
    OffscreenContext::EndDisplay();

    OffscreenContext again;
    EXPECT_TRUE(DisplayIsOpen());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    EXPECT_NE(texture, 0u);
    glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace pw::gl
