/*
 * Opens the SDL window with its OpenGL ES context and links it to the engine. Poll turns the
 * window if the orientation has changed, passes waiting events to Handle, which posts them as
 * input, and then updates the screen size; Draw paints into the same PictureArea and swaps the
 * buffers. Three measures meet here: window units from SDL, drawable pixels, and screen points
 * counted from the picture's bottom left. ScreenPoint leads from the first to the last.
 */
#include "engine/platform/display/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/pictures/texture.h"
#include "engine/platform/application.h"
#include "engine/platform/display/orientation.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/input.h"

namespace pw {
namespace {

// Width over height in portrait, about 0.56 and 0.43. Landscape uses the reciprocals, so there the
// two change places.
constexpr float kWidest = float(Screen::kDefaultSize.x) / Screen::kDefaultSize.y;
constexpr float kNarrowest = 9 / 21.f;

bool IsLandscape() { return Screen::Orientation() != ScreenOrientation::Portrait; }

void TurnOnItsSide(SDL_Window* window) {
    IVec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_SetWindowSize(window, size.y, size.x);
}

IVec2 SizeThatFitsDisplay() {
    constexpr float kShareOfHeight = 0.9f;
    // This default stands if the query below fills in nothing.
    SDL_Rect usable{0, 0, Screen::kDefaultSize.x, Screen::kDefaultSize.y};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The height is bound by the display's height and also by its width. A usable area of 1920 by
    // 1080 allows 972 by height and about 3415 by width, so the window becomes 546 by 972.
    const float height = std::round(std::min(usable.h * kShareOfHeight, usable.w / kWidest));
    return {std::round(height * kWidest), height};
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Printable ASCII codes serve as key values themselves. Other keys become None, which
        // PostKey drops.
        default: return code >= ' ' && code <= '~' ? Key{code} : Key::None;
    }
}

void PostKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Holding Back acts once, while repeats of other keys go on to Input, which marks them.
    if (key == Key::None || (key == Key::Back && event.repeat)) return;
    if (event.state == SDL_RELEASED) return Input::PostKeyUp(key);
    Input::PostKeyDown(key, event.keysym.mod & KMOD_CTRL, event.keysym.mod & KMOD_SHIFT);
}

// Mostly a terminal without a desktop, or a machine with no desktop at all: so it says what to do.
std::runtime_error NoDisplay(std::string_view cause) {
    return std::runtime_error(
        fmt::format("no display to open a window on{}: set DISPLAY, or run the game "
                    "under xvfb-run (from the package xvfb) for a virtual display",
                    cause));
}

}  // namespace

// Cuts the window down to the allowed shapes and centres the rest. In portrait, 1000 by 1000 is
// too wide and gives 562 by 1000 with 219 pixels free on the left; 900 by 3000 is too tall and
// gives 900 by 2100 with 450 free below.
Rect PictureArea(IVec2 window) {
    const float widest = IsLandscape() ? 1 / kNarrowest : kWidest;
    const float narrowest = IsLandscape() ? 1 / kWidest : kNarrowest;
    const IVec2 size(std::min<long>(window.x, std::lround(window.y * widest)),
                     std::min<long>(window.y, std::lround(window.x / narrowest)));
    const IVec2 corner = (window - size) / 2;
    return Rect::Between(corner, corner + size);
}

// Holds SDL's video subsystem. As the first member of Window it is destroyed last, after the
// context and the window, and also when the window's constructor throws.
struct Window::Video {
    Video() {
        // Hints have to be set before the subsystem starts. They let the click that focuses the
        // window count as a click, leave the desktop's compositor on, and ask for a true OpenGL ES
        // driver.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        // Merely trying Wayland where it cannot be would add a line of its own to ours.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(fmt::format(" ({})", SDL_GetError()));

        // Left to itself SDL falls back on a window that nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Someone who names such a driver in SDL_VIDEODRIVER still gets it.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // A constructor that throws gets no destructor call, so the subsystem is closed by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplay("");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const std::string& title, IVec2 size)
    : video_(std::make_unique<Video>()),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    if (size == IVec2(0)) size = SizeThatFitsDisplay();
    // SDL picks the window's pixel format from these attributes, so they come before the window is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays empty too, so the one check below catches both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));

    SDL_SetWindowMinimumSize(window_.get(), Screen::kSmallestWindow.x, Screen::kSmallestWindow.y);
    // Needs a current context, which creating it has provided.
    SDL_GL_SetSwapInterval(1);
    Graphics::UseWindowContext();
    Screen::SetSize(PictureArea(PixelSize()).Size());
}

// Defined here because destroying video_ needs the full type of Video. Members go in reverse
// order: context, window, video.
Window::~Window() = default;

void Window::SetIcon(std::string_view spritePath) {
    const TexturePtr picture = Texture::Load(spritePath);
    if (!picture) return;
    std::vector<glm::u8vec4> pixels;
    for (const Texel texel : picture->Texels()) {
        const Color color = texel.Straight();
        pixels.emplace_back(glm::round(Vec4(color.r, color.g, color.b, color.a) * 255.f));
    }
    // The surface borrows the pixels instead of copying them, so the vector must outlive it. A row
    // is width * 4 bytes, in the order red, green, blue, alpha.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture->Width(), picture->Height(), 32,
                                           picture->Width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::Poll() {
    // landscape_ remembers the shape the window was last given, so each change turns it once. As
    // the window outlives a run, it also turns back if the next run starts in portrait.
    if (std::exchange(landscape_, IsLandscape()) != IsLandscape()) TurnOnItsSide(window_.get());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Read after the events, so that a resize among them counts in this frame.
    Screen::SetSize(PictureArea(PixelSize()).Size());
    Application::Settings().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Draw() {
    Graphics::DrawIntoWindow(PictureArea(PixelSize()));
    // True and false become the intervals 1 and 0. SDL is called only if that differs from the
    // interval in force.
    if (const int interval = Application::Settings().verticalSync; interval != SDL_GL_GetSwapInterval())
        SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(window_.get());
}

bool Window::Visible() const {
    return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

int Window::RefreshRate() const {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // SDL gives 0 for an unknown rate, and the mode stays zeroed if the query fails; both lead to
    // 60.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_MOUSEMOTION: return Input::PostMove(ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 point = ScreenPoint(event.button.x, event.button.y);
            // A press beside the picture is ignored. A release counts anywhere, so a drag that
            // leaves the picture still ends.
            const bool onPicture = Rect::Between({0, 0}, Screen::Size()).Contains(point);
            if (event.button.button == SDL_BUTTON_LEFT && onPicture) Input::PostPress(point);
            return;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::PostFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PostFocus(false);
            return;
    }
}

IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // At least 1 pixel each way: even a 1 by 1 window then has a picture of 1 by 1, never an empty
    // one.
    return glm::max(size, IVec2(1));
}

// On a dense screen the pointer counts in units of several pixels.
Vec2 Window::ScreenPoint(int x, int y) const {
    IVec2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    // Takes the middle of the pointer's unit and turns y upwards. With 400 by 800 units over 800
    // by 1600 pixels, (100, 0) becomes (201, 1599). The picture's corner is then subtracted, so
    // points beside it can be negative.
    const Vec2 share = Vec2(x + 0.5f, units.y - y - 0.5f) / Vec2(glm::max(units, IVec2(1)));
    return share * Vec2(PixelSize()) - PictureArea(PixelSize()).Min();
}

}  // namespace pw
