/*
 * Fades a badge's background in and refits its width to the text on every frame, until half a
 * second has passed.
 */
#include "ui/widgets/money_badge.h"

#include "engine/scene/node.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

constexpr float kFadeSeconds = 0.1f, kFitSeconds = 0.5f;
constexpr float kHeight = 54;

}  // namespace

PW_COMPONENT(LocalMneyautoRect);

void LocalMneyautoRect::OnCreate() {
    myTextRect = Child("Text");
    const Ref<Image> selfImage = Child<Image>(".");
    // Without the text or its own image, the badge neither fades in nor starts to fit by itself.
    if (!myTextRect || !selfImage) return;
    selfImage->SetColor({1, 1, 1, 0});
    Tweens::Fade(selfImage, 1, kFadeSeconds);
    AutoRect();
}

void LocalMneyautoRect::AutoRect() {
    autoRect = true;
    CallLater(&LocalMneyautoRect::CleanRepeating, kFitSeconds);
}

void LocalMneyautoRect::OnFrame() {
    if (autoRect && myTextRect) AutoRectt();
}

void LocalMneyautoRect::AutoRectt() {
    // A text 80 wide gives a background of 104 by 54.
    GetNode().Rect().SetSizeDelta({myTextRect->Rect().Size().x + juli, kHeight});
}

}  // namespace pw
