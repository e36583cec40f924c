#pragma once

#include "engine/base/maths/math.h"

/// The picture that the game draws, in pixels. Screen points count from its bottom left, +Y up.
namespace pw::Screen {

inline constexpr IVec2 kDefaultSize{750, 1334};

/// No window is smaller, in portrait: below it no screen can be read.
inline constexpr IVec2 kSmallestWindow{180, 320};

IVec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// For the window and the robot.
void SetSize(IVec2 size);

}  // namespace pw::Screen
