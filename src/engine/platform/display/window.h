#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/maths/math.h"

struct SDL_Window;
union SDL_Event;

namespace pw {

/// The part of a window of that many pixels that shows the game: all of it while its shape is a
/// phone's, else the middle.
Rect PictureArea(IVec2 window);

/// The desktop window with its GL context. It must outlive the run that draws into it.
class Window {
public:
    /// A size of zero fits the display. Throws, with a line for the player, where there is no display
    /// or no GL.
    Window(const std::string& title, IVec2 size);
    ~Window();

    /// Takes the picture of a sprite, so it needs a run.
    void SetIcon(std::string_view spritePath);

    /// Posts what the player did as input, and keeps the screen's size up to date.
    void Poll();

    /// Draws the scene and shows it.
    void Draw();

    bool Visible() const;
    int RefreshRate() const;

private:
    struct Video;

    void Handle(const SDL_Event& event);
    IVec2 PixelSize() const;
    Vec2 ScreenPoint(int x, int y) const;

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool landscape_ = false;
};

}  // namespace pw
