#pragma once

#include <span>
#include <string>

#include "engine/base/maths/math.h"

namespace pw {

/// The keys that mean something. A letter, digit or space is its lower-case code: `Key{'v'}`.
enum class Key {
    None = 0,
    Space = ' ',
    Back = 256,  // the phone's back key; Escape on a keyboard
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

/// One thing that the player did.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost
    };

    Kind kind = Kind::PointerMove;
    Vec2 position{0};  // the pointer as a screen point, whatever the kind
    Vec2 wheel{0};     // notches; +Y is away from the player
    Key key = Key::None;
    bool control = false, shift = false;
    bool repeat = false;  // a KeyDown that comes from holding the key
    std::string text;     // UTF-8
};

/// Raw input. The window or the robot posts it, and the next frame sees it. Main thread only.
namespace Input {

/// What was delivered at the start of this frame, oldest first.
std::span<const InputEvent> Events();

Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();

bool KeyHeld(Key key);
bool KeyWentDown(Key key);
bool KeyWentUp(Key key);

bool HasFocus();

/// The desktop's clipboard while there is a window, else one of the run's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

// The side of the window and the robot. Points are screen points.

void PostPress(Vec2 position);
void PostMove(Vec2 position);
void PostRelease();
void PostWheel(Vec2 notches);
void PostKeyDown(Key key, bool control = false, bool shift = false);
void PostKeyUp(Key key);
void PostKeyStroke(Key key, bool control = false, bool shift = false);
void PostText(std::string text);

/// Losing the focus first releases the pointer and every key.
void PostFocus(bool focused);

/// Whether the next frame has something to see.
bool AnyPosted();

/// Delivers what was posted; the engine calls it at the start of a frame.
void BeginFrame();

}  // namespace Input
}  // namespace pw
