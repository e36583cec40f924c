/*
 * Checks that posted input takes effect at the next frame, and where the picture lies in a window.
 */
#include "engine/platform/input.h"
#include "engine/platform/display/window.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using RawInput = EngineTest;

TEST_F(RawInput, APressThatLosesTheFocusStillGetsItsRelease) {
    Input::PostPress({3, 4});
    Input::PostKeyDown(Key::Space);
    EXPECT_FALSE(Input::PointerHeld());
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && Input::KeyHeld(Key::Space));

    // Losing the focus releases what is held, at the pointer's last position; the real release
    // that follows must not make a second event.
    Input::PostFocus(false);
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentUp() && Input::KeyWentUp(Key::Space));
    EXPECT_EQ(Input::Events().front().position, Vec2(3, 4));

    Input::PostRelease();
    RunFrames(1);
    EXPECT_TRUE(Input::Events().empty());
}

TEST(PictureArea, FillsAPhoneShapedWindowAndIsCentredInOthers) {
    EXPECT_EQ(PictureArea({750, 1334}), (Rect{0, 0, 750, 1334}));
    EXPECT_EQ(PictureArea({400, 860}), (Rect{0, 0, 400, 860}));
    // Spare width is split evenly: (1375 - 375) / 2 = 500.
    EXPECT_EQ(PictureArea({1375, 667}), (Rect{500, 0, 375, 667}));
    EXPECT_EQ(PictureArea({300, 1000}), (Rect{0, 150, 300, 700}));
}

}  // namespace
}  // namespace pw
