/*
 * Steps through sprites frame by frame, and either starts again after a pause or stops on the last
 * one.
 */
#include "ui/effects/flip_book.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(UIBookTween);

void UIBookTween::Play() {
    // A call during play changes nothing; only a fresh start rewinds.
    if (!std::exchange(isPlaying, true)) steps_.Rewind();
}

void UIBookTween::OnCreate() {
    if (!uiImg) uiImg = Child<Image>(".");
    if (playOnAwake) Play();
}

void UIBookTween::OnFrame() {
    if (!isPlaying || !steps_.Due(tweenInterval)) return;
    if (const Sprite* frame = steps_.Next(frames); frame && uiImg) uiImg->SetSprite(*frame);
    if (!steps_.PastLast(frames)) return;
    // The last frame stays for the pause, or for good.
    isPlaying = isLoop;
    // A looping book stays in play and waits out `tweenCD`; otherwise the steps are rewound and
    // wait for the next `Play`.
    if (isLoop)
        steps_.RestartAfter(tweenCD);
    else
        steps_.Rewind();
}

void UIBookTween::Describe(Fields& fields) {
    fields("uiImg", uiImg);
    fields("frames", frames);
    fields("tweenInterval", tweenInterval);
    fields("tweenCD", tweenCD);
    fields("isLoop", isLoop);
    fields("playOnAwake", playOnAwake);
}

}  // namespace pw
