#pragma once

#include "engine/graphics/pictures/texture.h"

namespace pw {
class Camera;
struct Material;
}  // namespace pw

/// Draws the scene. Without a window, a GL context is made when a frame is first asked for; where
/// none can be had, these throw. Main thread only.
namespace pw::Graphics {

/// Draws the scene as it is now, at the screen's size, and waits until that is done.
void DrawFrame();

/// Draws a frame and reads it back.
TexturePtr Capture();

/// Draws what one camera sees into the picture, whatever its own target.
void DrawCamera(Camera& camera, TexturePtr picture);

/// Replaces all of `destination` by what the material makes of `source`, its main texture for this once.
void Blit(const TexturePtr& source, Texture& destination, const Material& material);

/// This run draws with the context of the window, which is current.
void UseWindowContext();

/// UseWindowContext was called: what is shown now will soon be drawn.
bool DrawsIntoWindow();

/// Draws a frame into that area of the window.
void DrawIntoWindow(const Rect& area);

/// The draw calls of the last frame drawn.
int DrawCalls();

/// What the graphics chip calls itself.
std::string DeviceName();

}  // namespace pw::Graphics
