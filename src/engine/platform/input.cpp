/*
 * Gathers input as it is posted and hands it to the game a frame at a time. The Post functions
 * update the latest state of the devices and queue events; BeginFrame then delivers the queue
 * together with that state. Queries about the pointer, keys and focus read the delivered side, so
 * their answers hold still until the next BeginFrame.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/lifetime/per_run.h"

namespace pw::Input {
namespace {

using Kind = InputEvent::Kind;

struct Devices {
    Vec2 pointer{0};
    bool pressed = false;
    bool focused = true;
    std::set<Key> keys;
};

// Each state belongs to the end of its list: afterPosted includes all of posted, afterDelivered
// all of delivered.
struct Queue {
    std::vector<InputEvent> posted, delivered;
    Devices afterPosted, afterDelivered;
    std::string clipboard;
};

Devices& Latest() { return PerRun<Queue>().afterPosted; }
const Devices& Current() { return PerRun<Queue>().afterDelivered; }

void Post(InputEvent event) {
    // The event takes the pointer as it is now, so callers have to move the pointer before they
    // post.
    event.position = Latest().pointer;
    PerRun<Queue>().posted.push_back(std::move(event));
}

// Pointer events are found under the default key. Repeats do not count, so a held key goes down
// once.
bool Happened(Kind kind, Key key = Key::None) {
    const auto events = Events();
    return std::any_of(events.begin(), events.end(), [&](const InputEvent& event) {
        return event.kind == kind && event.key == key && !event.repeat;
    });
}

// SDL has no focused window when the game is in the background or runs without one; the clipboard
// then falls back on the queue's own copy.
bool HasDesktop() { return SDL_GetKeyboardFocus() != nullptr; }

}  // namespace

std::span<const InputEvent> Events() { return PerRun<Queue>().delivered; }

Vec2 PointerPosition() { return Current().pointer; }
bool PointerHeld() { return Current().pressed; }
bool PointerWentDown() { return Happened(Kind::PointerDown); }
bool PointerWentUp() { return Happened(Kind::PointerUp); }

bool KeyHeld(Key key) { return Current().keys.contains(key); }
bool KeyWentDown(Key key) { return Happened(Kind::KeyDown, key); }
bool KeyWentUp(Key key) { return Happened(Kind::KeyUp, key); }

bool HasFocus() { return Current().focused; }

std::string Clipboard() {
    if (!HasDesktop()) return PerRun<Queue>().clipboard;
    // SDL hands over this memory, which has to go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    PerRun<Queue>().clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

void PostPress(Vec2 position) {
    // Ends a press still under way, so presses and releases alternate. It comes before the pointer
    // moves, so the release carries the old position.
    PostRelease();
    Latest().pointer = position;
    Latest().pressed = true;
    Post({.kind = Kind::PointerDown});
}

void PostMove(Vec2 position) {
    if (std::exchange(Latest().pointer, position) != position) Post({.kind = Kind::PointerMove});
}

void PostRelease() {
    if (std::exchange(Latest().pressed, false)) Post({.kind = Kind::PointerUp});
}

void PostWheel(Vec2 notches) { Post({.kind = Kind::Wheel, .wheel = notches}); }

void PostKeyDown(Key key, bool control, bool shift) {
    // Inserting fails for a key already held, which marks this event as a repeat.
    const bool repeat = !Latest().keys.insert(key).second;
    Post({.kind = Kind::KeyDown, .key = key, .control = control, .shift = shift, .repeat = repeat});
}

void PostKeyUp(Key key) {
    // A release whose press was never seen posts nothing.
    if (Latest().keys.erase(key)) Post({.kind = Kind::KeyUp, .key = key});
}

// Within one frame KeyWentDown and KeyWentUp both report the stroke, while KeyHeld is already
// false.
void PostKeyStroke(Key key, bool control, bool shift) {
    PostKeyDown(key, control, shift);
    PostKeyUp(key);
}

void PostText(std::string text) { Post({.kind = Kind::Text, .text = std::move(text)}); }

void PostFocus(bool focused) {
    if (std::exchange(Latest().focused, focused) == focused) return;
    // Releases made elsewhere may never arrive, so the button and all keys are let go here, ahead
    // of the FocusLost event.
    if (!focused) {
        PostRelease();
        while (!Latest().keys.empty()) PostKeyUp(*Latest().keys.begin());
    }
    Post({.kind = focused ? Kind::FocusGained : Kind::FocusLost});
}

bool AnyPosted() { return !PerRun<Queue>().posted.empty(); }

void BeginFrame() {
    Queue& queue = PerRun<Queue>();
    // Leaves posted empty, so whatever is posted during the frame waits for the next one.
    queue.delivered = std::exchange(queue.posted, {});
    queue.afterDelivered = queue.afterPosted;
}

}  // namespace pw::Input
