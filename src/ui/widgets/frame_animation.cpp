#include "ui/widgets/frame_animation.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(UIGif);

Ref<Image> UIGif::tweenImg() {
    if (!uiImg) uiImg = Child<Image>(".");
    return uiImg;
}

void UIGif::OnFrame() {
    if (steps_.Due(tweenInterval)) PlayTween();
}

void UIGif::PlayTween() {
    // The step past the last frame shows nothing, so the last one stays for the pause.
    if (const Sprite* frame = steps_.Next(frames)) {
        if (const Ref<Image> image = tweenImg()) image->SetSprite(*frame);
    } else if (isLoop) {
        steps_.RestartAfter(tweenCD);
    }
}

void UIGif::Describe(Fields& fields) {
    fields("image", uiImg);
    fields("frames", frames);
    fields("interval", tweenInterval);
    fields("pause", tweenCD);
    fields("loop", isLoop);
}

}  // namespace pw
