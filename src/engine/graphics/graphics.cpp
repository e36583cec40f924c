/*
 * Holds one Device per run, made at the first call that needs it, and sends each drawing function
 * through it. A frame is built as a row of passes, lowest first with the overlay last, which Draw
 * paints onto a surface kept between frames. Callers then read that surface back, present it or
 * just wait for GL. All draw lists return to the pool when a frame begins, so no pass may outlive
 * the frame it was made in.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/gl/offscreen_context.h"
#include "engine/graphics/pass.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"

namespace pw::Graphics {
namespace {

constexpr Color kBars = Color::FromHex(0x1B1E33);

/// All that this run keeps in GL.
class Device {
public:
    explicit Device(bool windowed)
        : context_(windowed ? nullptr : std::make_unique<gl::OffscreenContext>()) {}

    const gl::Surface& DrawScene() {
        painter_.BeginFrame();
        lists_.TakeBackAll();
        const std::vector<Ref<Camera>> cameras = Camera::All();
        for (const Ref<Camera>& camera : cameras)
            if (camera->target) DrawIntoTarget(*camera);

        // Gathered from the top down, so that no work goes into what a full screen hides.
        std::deque<Pass> passes;
        // Each pass goes in front of those above it. With cameras A, B and C, where B hides all,
        // the row grows from the overlay to C, overlay and then B, C, overlay; A's pass is never
        // made.
        passes.emplace_front(nullptr, lists_);
        for (auto camera = cameras.rbegin(); camera != cameras.rend() && !passes.front().HidesAll(); ++camera)
            if (!(*camera)->target) passes.emplace_front(camera->Get(), lists_);
        return Draw(passes, screen_, Screen::Size(), {0, 0, 0, 1});
    }

    void DrawCamera(Camera& camera, TexturePtr picture) {
        painter_.BeginFrame();
        lists_.TakeBackAll();
        // DrawIntoTarget reads the camera's target, so the picture takes its place for the call,
        // and the camera's own waits in `picture`.
        camera.target.swap(picture);
        DrawIntoTarget(camera);
        camera.target.swap(picture);
    }

    void Blit(const TexturePtr& source, Texture& destination, const Material& material) {
        painter_.BeginFrame();
        gl::Surface surface(destination.Size(), 1);
        painter_.Cover(Rect::Between({0, 0}, destination.Size()), source, material);
        surface.ReadInto(destination);
    }

    int DrawCalls() const { return painter_.DrawCalls(); }

private:
    // All cameras with targets share `target_`, so each result is read back before the next camera
    // draws. What nothing covers stays transparent.
    void DrawIntoTarget(const Camera& camera) {
        std::deque<Pass> passes;
        passes.emplace_front(&camera, lists_);
        Draw(passes, target_, camera.target->Size(), {0, 0, 0, 0}).ReadInto(*camera.target);
    }

    gl::Surface& Draw(std::deque<Pass>& passes, std::optional<gl::Surface>& surface, IVec2 size,
                      Color empty) {
        const int samples = Application::Settings().antiAliasing;
        // A surface is made anew only when the size or the sample count changes, so a new
        // anti-aliasing setting shows from the next frame.
        if (!surface || !surface->Is(size, samples)) surface.emplace(size, samples);
        // When the lowest pass hides all, it fills every pixel itself and this clear would be
        // wasted.
        if (!passes.front().HidesAll()) {
            surface->Bind(painter_, false, false);
            surface->Clear(Rect::Between({0, 0}, size), empty);
        }
        for (Pass& pass : passes) pass.Draw(*surface, painter_);
        surface->Finish(painter_);
        return *surface;
    }

    // Declared first, so that the context exists before the painter and surfaces are made and goes
    // only after them.
    std::unique_ptr<gl::OffscreenContext> context_;
    gl::Painter painter_;
    std::optional<gl::Surface> screen_, target_;
    DrawListPool lists_;
};

struct RunDevice {
    std::optional<Device> device;
    bool windowed = false;
};

Device& GetDevice() {
    RunDevice& run = PerRun<RunDevice>();
    // `windowed` is read only here, so UseWindowContext has to come before the first drawing.
    if (!run.device) run.device.emplace(run.windowed);
    return *run.device;
}

}  // namespace

void UseWindowContext() { PerRun<RunDevice>().windowed = true; }

bool DrawsIntoWindow() {
    const RunDevice* run = PerRunIfMade<RunDevice>();
    return run && run->windowed;
}

void DrawFrame() {
    GetDevice().DrawScene();
    glFinish();
}

TexturePtr Capture() {
    TexturePtr picture = Texture::Create(Screen::Width(), Screen::Height());
    GetDevice().DrawScene().ReadInto(*picture);
    return picture;
}

void DrawCamera(Camera& camera, TexturePtr picture) { GetDevice().DrawCamera(camera, std::move(picture)); }

void Blit(const TexturePtr& source, Texture& destination, const Material& material) {
    GetDevice().Blit(source, destination, material);
}

void DrawIntoWindow(const Rect& area) { GetDevice().DrawScene().Present(area, kBars); }

std::string DeviceName() {
    // Makes sure there is a context, without which glGetString has nothing to ask.
    GetDevice();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

int DrawCalls() {
    // Asking for the count does not make a device; before the first drawing it is 0.
    const auto& device = PerRun<RunDevice>().device;
    return device ? device->DrawCalls() : 0;
}

}  // namespace pw::Graphics
