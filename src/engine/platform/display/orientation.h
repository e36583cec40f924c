#pragma once

namespace pw {

enum class ScreenOrientation { Portrait, LandscapeLeft };

namespace Screen {

ScreenOrientation Orientation();
/// Turning swaps the screen's width and height; the window follows.
void SetOrientation(ScreenOrientation orientation);

}  // namespace Screen
}  // namespace pw
